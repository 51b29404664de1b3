#pragma once
// An opponent of fixed strength, for a song the player has no record on yet:
// its miss and perfect rates come from a table by the song mode's level
// (Modelevel 1 to 3) and the opponent's own level.
#include <string>

#include "core/RandomSource.h"
#include "data/ShopItemInfo.h"
#include "ingame/versus/OpponentModel.h"

namespace vt {

enum class EnemyLevel { Level1 = 0, Level2 = 1, Level3 = 2 };

class EnemyInfo final : public OpponentModel {
 public:
  EnemyInfo(int modelevel, EnemyLevel level, std::string name, RandomSource& random);

  float MissPercent() const;
  int PerfectPercent() override;
  // A miss with the table's chance.
  bool IsMiss(int currCombo) override;

  std::string Name;
  EnemyLevel Level = EnemyLevel::Level1;
  SpriteRef Icon;
  int Modelevel = 1;

 private:
  RandomSource& random_;
};

// The Modelevel a song difficulty mode 0..3 plays at: 1 for the two easiest,
// then 2 and 3.
int ModelevelOfMode(int mode);

}  // namespace vt
