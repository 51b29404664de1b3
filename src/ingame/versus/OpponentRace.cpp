/*
 * Chooses an opponent model at construction and then tallies its play node by node, with the model
 * and the perfect roll sharing one seeded generator, so an added draw shifts the later ones.
 */
#include "ingame/versus/OpponentRace.h"

#include <algorithm>

#include "ingame/versus/EnemyAI.h"
#include "ingame/versus/EnemyInfo.h"

namespace vt {

OpponentRace::OpponentRace(std::optional<SongExperienceData> record, int mode, bool isWin, int enemyLevel,
                           std::string name, std::uint64_t seed)
    : random_(seed), name_(std::move(name)) {
  // A record without nodes offers no rates to play from, so it counts as no record.
  fromRecord_ = record && record->totalNode > 0;
  if (fromRecord_)
    model_ = std::make_unique<EnemyAI>(isWin, std::make_shared<const SongExperienceData>(*record), name_, random_);
  else
    model_ = std::make_unique<EnemyInfo>(ModelevelOfMode(mode), static_cast<EnemyLevel>(std::clamp(enemyLevel, 0, 2)),
                                         name_, random_);
}

void OpponentRace::JudgeNode() {
  ++tally_.nodes;
  if (model_->IsMiss(tally_.combo)) {
    ++tally_.misses;
    tally_.maxCombo = std::max(tally_.maxCombo, tally_.combo);
    tally_.combo = 0;
    return;
  }
  ++tally_.points;
  ++tally_.combo;
  tally_.maxCombo = std::max(tally_.maxCombo, tally_.combo);
  // The draw is 0 to 99, so a percent of 93 wins on 93 of 100 values.
  if (random_.Range(0, 100) < model_->PerfectPercent())
    ++tally_.perfect;
  else
    ++tally_.great;
}

}  // namespace vt
