#pragma once
// The champions league as stored across restarts: a player who quits in the
// middle of a league finds it where they left it. A stored record that does
// not read back is kept aside, the league closed and the stake it held
// refunded, with a log line.
#include <optional>

#include "data/ChampionLeague.h"

namespace vt {

class LeagueRecord {
 public:
  // The stored league; a closed one when none is stored or it was damaged.
  static ChampionLData2 Load();
  static void Save(const ChampionLData2& league);
  // Opens a league with the stake, taken from the player's gold, and stores
  // it; an open league is returned as it stands (no second bracket, no
  // second stake). None when the player cannot afford the stake.
  static std::optional<ChampionLData2> Open(int stake, const LeagueSeats& seats, RandomSource& random);
};

}  // namespace vt
