#pragma once
// The end panel's star bonus: 20 gold per star of the play (1 to 3 stars),
// shown and added to the player's gold at once; any other count pays nothing.
#include "platform/engine/Component.h"

namespace vt {

class UiText;

class EndGameBonus : public Component {
 public:
  static constexpr int kGoldPerStar = 20;
  static int BonusFor(int numStar) { return numStar >= 1 && numStar <= 3 ? kGoldPerStar * numStar : 0; }

  void Init(int numStar);

  UiText* txtCashBonus = nullptr;
  int currBonus = 0;
};

}  // namespace vt
