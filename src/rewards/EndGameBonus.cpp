#include "rewards/EndGameBonus.h"

#include "core/GameExtend.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void EndGameBonus::Init(int numStar) {
  gameObject()->SetActive(true);
  currBonus = BonusFor(numStar);
  if (txtCashBonus) txtCashBonus->text = GameExtend::ToMoney(currBonus);
  if (currBonus <= 0) return;
  if (GameManager* gm = RequireInstance<GameManager>("the end-of-play bonus needs the game manager"))
    gm->AddGold(currBonus);
}

}  // namespace vt
