/*
 * Builds the two sides of a match from one PlayResult and writes a side into a card's widgets.
 * Both sides carry the same stake, and the card chooses the sign from isWin. Each widget is
 * optional, so a card may leave some out.
 */
#include "ui/PlayerPvPUI.h"

#include "core/GameExtend.h"
#include "core/StringDictionary.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {

void PlayerPvPUI::Init(const PlayerPvPInfo& info) {
  if (txtResult) {
    txtResult->text = StringDictionary::Get(info.isWin ? "VT_UI_WIN" : "VT_UI_LOSE");
    txtResult->color = info.isWin ? ui_style::kGold : ui_style::kPink;
  }
  if (txtName) txtName->text = info.name;
  if (txtPoint) txtPoint->text = StringDictionary::Format("VT_UI_POINTS", {GameExtend::ToMoney(info.point)});
  if (txtComboCount) txtComboCount->text = StringDictionary::Format("VT_UI_MAX_COMBO", {GameExtend::ToMoney(info.maxCombo)});
  // For a stake of 500 the winner's text starts with a plus and the loser's with a minus; `gold`
  // itself does not say who won.
  if (txtGold) txtGold->text = std::string(info.isWin ? " + " : " - ") + GameExtend::ToMoney(info.gold);
  if (imgIcon) imgIcon->sprite = info.avatar;
}

PlayerPvPInfo PlayerSideOf(const PlayResult& result, const std::string& playerName, const std::string& playerIcon) {
  PlayerPvPInfo side;
  side.name = playerName;
  side.avatar = SpriteRef{playerIcon};
  side.point = result.points;
  side.maxCombo = result.maxCombo;
  side.countPerfect = result.perfect;
  side.countGreat = result.great;
  side.countMiss = result.misses;
  side.isWin = result.WonMatch();
  side.gold = result.stake;
  return side;
}

PlayerPvPInfo OpponentSideOf(const PlayResult& result) {
  PlayerPvPInfo side;
  // Without an opponent the side keeps its default values, and the optional data below is not
  // touched.
  if (!result.opponent) return side;
  side.name = result.opponent->name;
  side.avatar = SpriteRef{result.opponent->avatar};
  side.point = result.opponent->points;
  side.maxCombo = result.opponent->maxCombo;
  side.countPerfect = result.opponent->perfect;
  side.countGreat = result.opponent->great;
  side.countMiss = result.opponent->misses;
  // The negation of the player's own result, so exactly one of the two sides is marked as the
  // winner.
  side.isWin = !result.WonMatch();
  side.gold = result.stake;
  return side;
}

}  // namespace vt
