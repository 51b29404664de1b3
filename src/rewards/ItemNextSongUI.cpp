#include "rewards/ItemNextSongUI.h"

#include "core/GameEventManager.h"
#include "data/DataManager.h"
#include "platform/engine/GameObject.h"

namespace vt {

void ItemNextSongUI::Start() {
  if (!registered_) {
    GameEventManager::FinishSong.AddListener(this, &ItemNextSongUI::OnFinishSong);
    registered_ = true;
  }
  gameObject()->SetActive(false);
}

void ItemNextSongUI::OnFinishSong() {
  DataManager* dm = DataManager::GetInstance();
  SongItemInfo* song = dm ? dm->GetRandomSongLock(idNextMode) : nullptr;
  gameObject()->SetActive(song != nullptr);
}

}  // namespace vt
