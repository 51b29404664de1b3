#pragma once
// The simulated opponent's side of a match: judged one node at a time as the
// play creates its nodes, it keeps the opponent's running points (one per
// hit, as the player's), combo and perfect, great and miss counts, so the HUD
// can show the race and the result card the opponent's result.
//
// The opponent plays from the player's record on the song and mode when one
// exists (EnemyAI), else at the fixed strength of the mode's level (EnemyInfo).
#include <memory>
#include <optional>
#include <string>

#include "core/RandomSource.h"
#include "ingame/versus/OpponentModel.h"
#include "data/SongExperienceData.h"

namespace vt {

struct OpponentTally {
  int points = 0;
  int combo = 0;
  int maxCombo = 0;
  int perfect = 0;
  int great = 0;
  int misses = 0;
  int nodes = 0;
};

class OpponentRace {
 public:
  // `isWin`: whether a record-driven opponent is set to beat the player.
  OpponentRace(std::optional<SongExperienceData> record, int mode, bool isWin, int enemyLevel, std::string name,
               std::uint64_t seed);

  // Judges the next node.
  void JudgeNode();
  const OpponentTally& Tally() const { return tally_; }
  const std::string& Name() const { return name_; }
  bool FromRecord() const { return fromRecord_; }

 private:
  SeededRandom random_;
  std::unique_ptr<OpponentModel> model_;
  std::string name_;
  bool fromRecord_ = false;
  OpponentTally tally_;
};

}  // namespace vt
