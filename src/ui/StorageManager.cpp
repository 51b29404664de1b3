#include "ui/StorageManager.h"

#include "core/GameEventManager.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"

namespace vt {

void StorageManager::OnEnable() {
  GameEventManager::SelectSdCardStorageEvent.AddListener(this, &StorageManager::OnSelectStorage);
}

void StorageManager::OnDisable() {
  GameEventManager::SelectSdCardStorageEvent.RemoveListener(this, &StorageManager::OnSelectStorage);
}

void StorageManager::OnSelectStorage(bool isSdCard) {
  if (isSdCard) {
    if (goSdCard) goSdCard->SetActive(true);
    else LogWarning("No music-folder list to show");
  } else if (openFileBrowser) {
    openFileBrowser();
  } else {
    LogWarning("No file browser to open");
  }
}

}  // namespace vt
