#include "rewards/StoreStarReward.h"

#include <algorithm>
#include <cmath>

#include "core/PrefsKey.h"
#include "data/ShopItemInfo.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "rewards/GetRewardAlertUI.h"
#include "rewards/RewardItems.h"
#include "ui/AlertInGame.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

// Nearest integer, halves to even.
float Nearest(float v) { return std::nearbyint(v); }

}  // namespace

int StoreStarReward::Count() const { return reward_items::Count(PrefsKey::COUNT_STAR_REWARD); }
void StoreStarReward::SetCount(int value) { reward_items::SetCount(PrefsKey::COUNT_STAR_REWARD, value); }
int StoreStarReward::CountTake() const { return reward_items::Count(PrefsKey::COUNT_TAKE_FROM_STORE_STAR); }
void StoreStarReward::SetCountTake(int value) {
  reward_items::SetCount(PrefsKey::COUNT_TAKE_FROM_STORE_STAR, value);
}

float StoreStarReward::NumStarStore() const {
  return std::min(Nearest(firstStore + static_cast<float>(CountTake()) * static_cast<float>(groundUpStar)),
                  maxStarStore);
}

int StoreStarReward::PercentOf(float value) const {
  const float threshold = NumStarStore();
  if (threshold <= 0) return 100;
  return std::clamp(static_cast<int>(Nearest(value / threshold * 100.0f)), 0, 100);
}

void StoreStarReward::BankSongStars() {
  if (banked_) return;
  banked_ = true;
  GameManager* gm = RequireInstance<GameManager>("the star reward needs the game manager's stars");
  songStars_ = gm && gm->Play() ? std::clamp(gm->Play()->Stars(), 0, 3) : 0;
  lastCount = Count();
  SetCount(lastCount + songStars_);
  itemInfo = reward_items::NextAirCraft();
  if (!itemInfo) SetCount(0);
}

void StoreStarReward::Init() {
  BankSongStars();  // done at the end of the play; here only for a panel opened without one
  banked_ = false;  // the next song's end banks its own
  if (!itemInfo) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  InitUi(itemInfo, true);
}

void StoreStarReward::InitUi(AirCraftShopInfo* info, bool isPlayAnim) {
  if (iconItem && info) iconItem->sprite = info->icon;
  StartCoroutine(CorouProcessReward(static_cast<float>(lastCount), static_cast<float>(Count()), timeAnimText));
  if (isPlayAnim) StartCoroutine(AnimnStar(songStars_));
}

Task StoreStarReward::AnimnStar(int numStar) {
  for (GameObject* star : starAnims)
    if (star) star->SetActive(false);
  co_await DelayRealtime(timeDelayAnimStar);
  for (std::size_t i = 0; i < starAnims.size(); ++i)
    if (starAnims[i]) starAnims[i]->SetActive(static_cast<int>(i) < numStar);
}

void StoreStarReward::ShowValue(float value) {
  const int p = PercentOf(value);
  if (tmpPercent) tmpPercent->text = std::to_string(p) + STRING_PERCENT;
  if (imgPercent) imgPercent->fillAmount = static_cast<float>(p) / 100.0f;
}

Task StoreStarReward::CorouProcessReward(float start, float end, float time) {
  co_await WaitForSeconds(timeDelayAnimText);
  const float step = Time::fixedDeltaTime() > 0 ? Time::fixedDeltaTime() : 0.02f;
  const int steps = static_cast<int>(Nearest(time / step));
  ShowValue(start);
  for (int i = 0; i < steps; ++i) {
    ShowValue(start + static_cast<float>(i) / static_cast<float>(steps) * (end - start));
    co_await NextFrame{};
  }
  ShowValue(end);
  co_await ActiveTakeReward();
}

Task StoreStarReward::ActiveTakeReward() {
  const bool full = static_cast<float>(Count()) >= NumStarStore();
  if (btnTakeReward) btnTakeReward->interactable = full;
  if (riHalo) riHalo->SetActive(full);
  if (!full) co_return;
  co_await DelayRealtime(500);
  ClickGetGift();
}

void StoreStarReward::ClickGetGift() {
  if (!reward_items::NetworkAllowsOffer(isNetworkReachable, alert)) return;
  if (!popupAlert || !itemInfo) return;
  popupAlert->OpenAirCraft([this, life = gameObject()->handle()](bool take) {
    if (life.IsAlive()) PlayerAction(take);
  }, itemInfo);
}

void StoreStarReward::PlayerAction(bool isGetEquip) {
  if (!isGetEquip) {
    LoseItem();
    return;
  }
  reward_items::TakeWithVideo(videoAnswer_, this, inEditor, [this] { RewardItem(); }, [this] { OnSkippedVideo(); });
}

void StoreStarReward::RewardItem() {
  if (!itemInfo) return;
  AirCraftShopInfo* item = itemInfo;
  itemInfo = nullptr;  // one reward per offer, whatever answers later
  Clear();
  SetCountTake(CountTake() + 1);
  item->IsUnlock(true);
  item->IsEquip(true);
  GetNextItem();
}

void StoreStarReward::LoseItem() {
  if (!itemInfo) return;
  reward_items::AddToLoseList(itemInfo->id);
  itemInfo = nullptr;
  SetCountTake(CountTake() + 1);
  Clear();
  GetNextItem();
}

void StoreStarReward::OnSkippedVideo() { LoseItem(); }

void StoreStarReward::Clear() {
  if (btnTakeReward) btnTakeReward->interactable = false;
  if (riHalo) riHalo->SetActive(false);
  lastCount = Count();
  SetCount(0);
}

void StoreStarReward::GetNextItem() {
  itemInfo = reward_items::NextAirCraft();
  if (!itemInfo) {
    SetCount(0);
    gameObject()->SetActive(false);
    return;
  }
  InitUi(itemInfo, false);
}

}  // namespace vt
