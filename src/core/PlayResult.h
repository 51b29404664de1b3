#pragma once
// How one play ended, as one value: which song (catalogue song and mode, or
// own file) in which game type, and what the player reached. The game
// manager makes it when the play ends; the play records store it and the end
// panel shows it.
#include <optional>
#include <string>

#include "core/ModePlay.h"

namespace vt {

// One side of a finished match, as the result card shows it.
struct MatchSide {
  std::string name;
  std::string avatar;
  int points = 0;
  int maxCombo = 0;
  int perfect = 0;
  int great = 0;
  int misses = 0;
};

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
  int hits = 0;          // nodes shot
  int previousBest = 0;  // the stored best points before this play
  int gold = 0;          // gold picked up in play, paid into the player's gold when stored
  int perfect = 0;       // hits on their beat
  int great = 0;         // hits after it
  // A match (PvP, Champion): the opponent's side and the stake held.
  std::optional<MatchSide> opponent;
  int stake = 0;

  // The player beats the opponent with more points, or as many points and a
  // longer combo; a draw on both goes to the opponent.
  bool WonMatch() const {
    if (!opponent) return false;
    if (points != opponent->points) return points > opponent->points;
    return maxCombo > opponent->maxCombo;
  }
};

// What a league round changed.
struct LeagueRoundOutcome {
  std::string round;  // the round just finished
  bool over = false;  // knocked out, or the final played
  bool champion = false;
  int prize = 0;      // gold paid to the champion
  std::string bracket;  // the league record after the round, as stored JSON
};

}  // namespace vt
