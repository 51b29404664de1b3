#pragma once
// An opponent measured against the player's own record on the song: it plays
// one long combo of about the player's best (longer when it is to win,
// shorter when it is to lose), framed by two forced misses, and misses at
// random elsewhere at a rate taken from the player's record.
//
// Every random window is kept valid whatever the record: a winner's long
// combo never runs past the chart, a loser's is at least one node, and a
// chart too short for the window starts the combo where it can.
#include <memory>
#include <string>

#include "core/RandomSource.h"
#include "ingame/versus/OpponentModel.h"
#include "data/SongExperienceData.h"
#include "data/ShopItemInfo.h"

namespace vt {

class EnemyAI final : public OpponentModel {
 public:
  // First node the long combo may start on.
  static constexpr int kEarliestStart = 4;
  static constexpr int kPerfectCap = 93;
  static constexpr float kWinMissCap = 1.2f;
  static constexpr float kLoseMissFloor = 1.8f;
  static constexpr float kLoseMissCap = 4.0f;

  // `name` is not used: the opponent carries NameLibrary::BotName.
  EnemyAI(bool isWin, std::shared_ptr<const SongExperienceData> playerExp, const std::string& name,
          RandomSource& random);

  bool IsMiss(int currCombo) override;
  int PerfectPercent() override;
  // The random miss chance in percent for one node (a fresh draw for a loser).
  float MissChance();

  std::string Name;
  SpriteRef Icon;
  bool isWin = false;
  int breakCombo = 0;
  bool isBreak = false;
  std::shared_ptr<const SongExperienceData> playerExp;
  bool isStreakLose = false;
  int idStartCombo = 0;
  int currIDNode = 0;
  bool isMissStartCombo = false;
  bool isMissEndCombo = false;

 private:
  RandomSource& random_;
};

}  // namespace vt
