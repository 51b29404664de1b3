#pragma once
// How one play ended, as one value: which song (catalogue song and mode, or
// own file) in which game type, and what the player reached. The game
// manager makes it when the play ends; the play records store it and the end
// panel shows it.
#include <string>

#include "core/ModePlay.h"

namespace vt {

struct PlayResult {
  ModePlay gameType = ModePlay::Normal;
  int songId = 0;        // catalogue song (every game type but LocalFile)
  int mode = 0;          // difficulty mode, or the own file's level
  std::string location;  // own file (LocalFile)
  std::string title;     // song title as the end panel shows it
  int points = 0;
  int stars = 0;
  int maxCombo = 0;      // the larger of the best run and the running one
  int misses = 0;
  int nodes = 0;         // distinct node indices created
  int gold = 0;          // gold picked up in play, paid into the player's gold when stored
};

}  // namespace vt
