#include "rewards/CheckMarkRewardUI.h"

#include "core/PrefsKey.h"
#include "data/ShopItemInfo.h"
#include "ingame/GameManager.h"
#include "ingame/IngameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenAnimation.h"
#include "rewards/GetRewardAlertUI.h"
#include "rewards/RewardItems.h"
#include "ui/AlertInGame.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {

int CheckMarkRewardUI::Count() const { return reward_items::Count(PrefsKey::COUNT_ENDGAME_REWARD_2); }
void CheckMarkRewardUI::SetCount(int value) { reward_items::SetCount(PrefsKey::COUNT_ENDGAME_REWARD_2, value); }

void CheckMarkRewardUI::BankSongMark() {
  if (banked_) return;
  banked_ = true;
  GameManager* gm = RequireInstance<GameManager>("the check-mark reward needs the game manager's stars");
  const PlaySession* play = gm ? gm->Play() : nullptr;
  const int stars = play ? play->Stars() : 0;
  if (stars >= 3) SetCount(Count() + 1);
}

void CheckMarkRewardUI::Init() {
  BankSongMark();  // done at the end of the play; here only for a panel opened without one
  banked_ = false;  // the next song's end banks its own
  gameObject()->SetActive(true);
  if (appearAnim) appearAnim->Restart();
  StartCoroutine(InitUi(timeDelay));
}

Task CheckMarkRewardUI::InitUi(int delay) {
  itemInfo = reward_items::NextNodeSkin();
  if (!itemInfo) {
    IngameManager* im = IngameManager::GetInstance();
    if (im && !im->isWin) SetCount(0);
    gameObject()->SetActive(false);
    co_return;
  }
  if (iconItem) iconItem->sprite = itemInfo->iconMini;
  for (GameObject* mark : checkMarks)
    if (mark) mark->SetActive(false);
  co_await DelayRealtime(delay);
  const int count = Count();
  for (std::size_t i = 0; i < checkMarks.size(); ++i) {
    if (static_cast<int>(i) >= count - 1) co_await DelayRealtime(400);
    GameObject* mark = checkMarks[i];
    if (!mark) continue;
    mark->SetActive(static_cast<int>(i) < count);
    Tween::PunchScale(mark, {1, 1, 1}, 0.3f, 10, 1.0f);
  }
  CheckActiveGift();
}

void CheckMarkRewardUI::CheckActiveGift() {
  const bool full = Count() >= maxCount;
  if (btnGetItem) btnGetItem->interactable = full;
  if (goFxFinish) goFxFinish->SetActive(full);
  if (full) StartCoroutine(OfferAfter(400));
}

Task CheckMarkRewardUI::OfferAfter(int milliseconds) {
  co_await DelayRealtime(milliseconds);
  ClickGetItem();
}

void CheckMarkRewardUI::ClickGetItem() {
  if (!reward_items::NetworkAllowsOffer(isNetworkReachable, alert)) return;
  if (!popupAlert || !itemInfo) return;
  popupAlert->OpenSkinNode([this, life = gameObject()->handle()](bool take) {
    if (life.IsAlive()) PlayerAction(take);
  }, itemInfo);
}

void CheckMarkRewardUI::PlayerAction(bool isShowVideo) {
  if (!isShowVideo) {
    LoseIt();
    return;
  }
  reward_items::TakeWithVideo(videoAnswer_, this, inEditor, [this] { RewardSuccess(); }, [this] { OnSkippedVideo(); });
}

void CheckMarkRewardUI::RewardSuccess() { RewardItem(); }

void CheckMarkRewardUI::RewardItem() {
  if (!itemInfo) return;
  NodeItemInfo* item = itemInfo;
  itemInfo = nullptr;
  Clear();
  item->IsUnlock(true);
  item->IsEquip(true);
  StartCoroutine(ShowAgainAfter(300));
}

void CheckMarkRewardUI::LoseIt() {
  if (!itemInfo) return;
  reward_items::AddToLoseList(itemInfo->id);
  itemInfo = nullptr;
  Clear();
  StartCoroutine(ShowAgainAfter(300));
}

void CheckMarkRewardUI::OnSkippedVideo() { LoseIt(); }

Task CheckMarkRewardUI::ShowAgainAfter(int milliseconds) {
  co_await DelayRealtime(milliseconds);
  co_await InitUi(0);
}

void CheckMarkRewardUI::Clear() {
  if (btnGetItem) btnGetItem->interactable = false;
  if (goFxFinish) goFxFinish->SetActive(false);
  SetCount(0);
}

}  // namespace vt
