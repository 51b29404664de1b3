#include "ui/SongPlayStart.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "data/SongItemInfo.h"
#include "music/SongDownloadManager.h"
#include "platform/Log.h"
#include "platform/engine/SceneManager.h"
#include "ui/AlertUIPanel.h"

namespace vt {

void LoadInGameScene() { SceneManager::LoadScene(GameManager::INGAME_SCENE); }

void ShowHomeAlert(const std::string& message) {
  if (AlertUIPanel* alert = AlertUIPanel::GetInstance()) {
    alert->ShowText(message, nullptr, false, "white");
    return;
  }
  LogInfo(message);
}

bool StartSongPlay(const SongItemInfo& song, Component* owner, std::function<void()> onReady) {
  SongDownloadManager* downloads = SongDownloadManager::GetInstance();
  if (!downloads) {
    LogError("No song download manager: " + song.title + " cannot be loaded");
    ShowHomeAlert("This song cannot be played right now.");
    return false;
  }
  GameEventManager::OnNormalLoadFileFinish.RemoveAllListeners();
  if (!onReady) onReady = LoadInGameScene;
  GameEventManager::OnNormalLoadFileFinish.AddListener(owner, std::function<void()>(std::move(onReady)));
  if (GameManager* gm = GameManager::GetInstance()) gm->gameType = ModePlay::Normal;
  GameEventManager::UpdateSongStarEvent.Invoke(0);
  GameEventManager::PlaySongEvent.Invoke(song.id);
  downloads->LoadSongClip(song);
  return true;
}

}  // namespace vt
