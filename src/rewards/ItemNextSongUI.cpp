#include "rewards/ItemNextSongUI.h"

#include "core/GameEventManager.h"
#include "data/DataManager.h"
#include "platform/Log.h"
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
  nextSong = dm ? dm->GetRandomSongLock(idNextMode) : nullptr;
  gameObject()->SetActive(nextSong != nullptr);
}

void ItemNextSongUI::OnClickPlay() {
  if (!nextSong) return;
  if (!startPlay) {
    LogError("The next-song offer has no play start");
    return;
  }
  startPlay(PlayRequest::Catalogue(nextSong->id, idNextMode));
}

}  // namespace vt
