#include "rewards/EndGameBonus.h"

#include "core/GameExtend.h"
#include "core/GameManager.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void EndGameBonus::Init(int numStar) {
  gameObject()->SetActive(true);
  currBonus = BonusFor(numStar);
  if (txtCashBonus) txtCashBonus->text = GameExtend::ToMoney(currBonus);
  if (GameManager* gm = GameManager::GetInstance(); gm && currBonus > 0) gm->AddGold(currBonus);
}

}  // namespace vt
