#include "ui/SelectorDisk.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"

namespace vt {

void SelectorDisk::Choose(bool isSdCard) {
  GameEventManager::SelectSdCardStorageEvent.Invoke(isSdCard);
  if (goParent) goParent->SetActive(false);
}

void SelectorDisk::OnDialogCancel() {
  if (goParent) goParent->SetActive(false);
}

}  // namespace vt
