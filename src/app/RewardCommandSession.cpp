#include "app/RewardCommandSession.h"

#include <cstdio>

#include "platform/Log.h"

namespace vt {

std::unique_ptr<GameSession> StartRewardCommandSession(const char* command, std::uint64_t seed) {
  SetLogToStderr(false);
  GameSessionOptions options;
  options.headlessAudio = true;
  options.seed = seed;
  auto session = GameSession::Start(options);
  if (!session) std::fprintf(stderr, "vantorel %s: the game could not start\n", command);
  return session;
}

}  // namespace vt
