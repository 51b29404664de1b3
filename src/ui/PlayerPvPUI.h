#pragma once
// One side of a match's result card: "WIN" or "LOSE", the name, the points,
// the best combo and the gold won or lost, with the side's avatar.
#include <string>

#include "ingame/GameManager.h"
#include "core/PlayResult.h"
#include "platform/engine/Component.h"

namespace vt {

class UiImage;
class UiText;

class PlayerPvPUI : public Component {
 public:
  void Init(const PlayerPvPInfo& info);

  UiText* txtResult = nullptr;
  UiText* txtName = nullptr;
  UiText* txtPoint = nullptr;
  UiText* txtComboCount = nullptr;
  UiText* txtGold = nullptr;
  UiImage* imgIcon = nullptr;
};

// The two sides of a finished match as the cards show them: the player's
// and the opponent's, the stake going to the winner.
PlayerPvPInfo PlayerSideOf(const PlayResult& result, const std::string& playerName, const std::string& playerIcon);
PlayerPvPInfo OpponentSideOf(const PlayResult& result);

}  // namespace vt
