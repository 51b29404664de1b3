#pragma once
// The names simulated opponents play under: a fixed list of player-style
// handles (mostly Latin, some Hangul and Cyrillic) and the name of the
// current opponent, which the matchmaking and pairing screens set and the
// opponent in the play carries for the rest of the run.
#include <string>
#include <vector>

#include "core/RandomSource.h"

namespace vt {

class NameLibrary {
 public:
  static inline std::string BotName;
  static const std::vector<std::string>& Library();
  // An entry drawn uniformly.
  static std::string RandomName(RandomSource& random);
};

}  // namespace vt
