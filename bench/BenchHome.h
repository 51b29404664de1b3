#pragma once
// For the benchmarks of the home screen: a returning player's home scene (a
// game session with silent audio, fresh in-memory progress) in a temporary
// data dir made once per program, stepped past its opening animations.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/scenes/HomeScene.h"
#include "core/PrefsKey.h"
#include "platform/DataDir.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"

namespace vt::bench {

inline std::filesystem::path MakeTempDir(const char* pattern) {
  std::string path = (std::filesystem::temp_directory_path() / pattern).string();
  return std::filesystem::path(mkdtemp(path.data()));
}

// Null when the session cannot start.
inline std::unique_ptr<GameSession> OpenReturningPlayersHome() {
  static const std::filesystem::path dir = MakeTempDir("vt-bench-home-XXXXXX");
  SetDataDir(dir);
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);
  GameSessionOptions options;
  options.headlessAudio = true;
  options.seed = 1;
  auto session = GameSession::Start(options);
  if (!session) return nullptr;
  SceneManager::LoadScene(HOME_SCENE);
  session->engine().Step(45, 1.0 / 60);
  return session;
}

}  // namespace vt::bench
