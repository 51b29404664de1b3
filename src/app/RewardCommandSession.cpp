#include "app/RewardCommandSession.h"

#include <cstdio>

#include "app/CommandMessage.h"
#include "core/StringDictionary.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {

std::unique_ptr<GameSession> StartRewardCommandSession(const char* command, std::uint64_t seed) {
  SetLogToStderr(false);
  GameSessionOptions options;
  options.headlessAudio = true;
  options.seed = seed;
  auto session = GameSession::Start(options);
  if (!session) PrintCommandError(command, "the game's catalogue could not be loaded", SeeTheLog());
  return session;
}

bool ProgressCanBeSaved(const char* command) {
  KeyValueStore& store = PlayerPrefs::Store();
  if (store.IsPersistent()) return true;
  PrintCommandError(command, StringDictionary::Get("VT_PROGRESS_NOT_SAVED") + " (" + store.Path().string() + " cannot be written)",
                    "check that the data folder is writable and has space");
  return false;
}

}  // namespace vt
