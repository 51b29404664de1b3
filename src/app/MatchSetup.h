#pragma once
// What the versus and league commands share: drawing a match's opponent from
// the seed, the first playable mode of a song, and the JSON of a finished
// match and of a league bracket.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "core/PlayResult.h"
#include "core/RandomSource.h"
#include "data/ChampionLeague.h"

namespace vt {

class GameSession;
struct MatchOpponent;

// A versus opponent: a name from the name library (kept as the current
// opponent's name), a catalogue avatar, whether a record-driven opponent is
// set to win, and a fixed strength for a song the player has no record on.
MatchOpponent DrawVersusOpponent(RandomSource& random, std::uint64_t seed);
// The seats of a league: the player's name and avatar, the catalogue's avatars.
LeagueSeats SeatsOf(GameSession& session);
nlohmann::ordered_json MatchJson(const PlayResult& result);
nlohmann::ordered_json BracketJson(const ChampionLData2& league);

}  // namespace vt
