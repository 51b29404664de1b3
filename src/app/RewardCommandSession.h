#pragma once
// The game's managers for the reward commands (quests, daily, spin): a
// headless session, so a command runs the same rules on the same stored
// state as the home screen's popups. Prints why and returns null when the
// game cannot start.
#include <cstdint>
#include <memory>

#include "app/GameSession.h"

namespace vt {

std::unique_ptr<GameSession> StartRewardCommandSession(const char* command, std::uint64_t seed = 0);

}  // namespace vt
