#include "music/DroppedFileImporter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <vector>

#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "platform/engine/Input.h"
#include "platform/Log.h"
#include "services/AdsManager.h"

namespace vt {

bool DroppedFileImporter::IsAudioFileName(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::array<const char*, 5> kExtensions = {".mp3", ".wav", ".flac", ".ogg", ".opus"};
  return std::any_of(kExtensions.begin(), kExtensions.end(), [&](const char* e) { return ext == e; });
}

void DroppedFileImporter::Update() {
  // A copy: importing raises events whose listeners may touch the input.
  const std::vector<std::string> dropped = Input::droppedFiles();
  for (const std::string& path : dropped) {
    if (!IsAudioFileName(path)) {
      LogInfo("Dropped file " + path + " is not a song file; not imported");
      continue;
    }
    if (GameServices* game = GameServices::Current()) game->SetUploadPaidWithGold(false);
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads) {
      GameEventManager::FileSelectedEvent.Invoke(path);
      continue;
    }
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
    GameEventManager::OnRewardVideoSuccessEvent.AddListener(
        this, std::function<void()>([path] { GameEventManager::FileSelectedEvent.Invoke(path); }));
    ads->ShowVideoReward();
  }
}

}  // namespace vt
