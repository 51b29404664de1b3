#include "rewards/SpinUI.h"

#include <algorithm>

#include "core/GameExtend.h"
#include "ingame/GameManager.h"
#include "core/PrefsKey.h"
#include "core/RandomSource.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenAnimation.h"
#include "rewards/RewardAlerts.h"
#include "services/AdsManager.h"
#include "services/SoundManager.h"
#include "ui/ManagerUI.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

void PlaySound(const char* name) {
  if (SoundManager* sm = SoundManager::GetInstance()) sm->PlaySound(name);
}

void Analytics(const char* name) {
  if (GameManager* gm = GameManager::GetInstance()) gm->AnalyticsLog(name);
}

// Moves a card's rect from `from` to `to` in `seconds` after `delay`, once
// across: a card that swung back and forth (the flash ease) ran through the
// cards behind it. The card stays hidden until its flight starts, or the
// cards queued behind it would pile up at the entrance.
TweenRef Fly(GameObject* card, Vec2 from, Vec2 to, float seconds, float delay, Ease ease) {
  RectTransform* rt = card->GetComponent<RectTransform>();
  rt->anchoredPosition = from;
  card->SetActive(delay <= 0);
  return Tween::Float(
             card, [] { return 0.0f; },
             [card, rt, from, to](float t) {
               if (!card->activeSelf()) card->SetActive(true);
               rt->anchoredPosition = from + (to - from) * t;
             },
             1.0f, seconds)
      .SetEase(ease)
      .SetDelay(delay);
}

}  // namespace

// ---- card ----

namespace {

// A prize's name as the player reads it: a gold amount, or the kind of item.
std::string PrizeNameShown(const GiftSpinInfo& info) {
  if (info.nameType.empty())
    return info.rewardCoin > 0 ? GameExtend::ToMoney(info.rewardCoin) + StringDictionary::STRING_102() : info.nameGift;
  const std::pair<const char*, const char*> kinds[] = {{"equipaircraft", "VT_UI_PRIZE_AIRCRAFT"},
                                                       {"equipnodeskin", "VT_UI_PRIZE_NODE"},
                                                       {"equipavataritem", "VT_UI_PRIZE_AVATAR"},
                                                       {"equiptheme", "VT_UI_PRIZE_THEME"}};
  for (const auto& [kind, key] : kinds)
    if (info.nameType == kind) return StringDictionary::Get(key);
  return info.nameGift;
}

}  // namespace

void GiftSpinUI::Init(const GiftSpinInfo& info, const EquipItemInfo* sample) {
  rewardInfo = &info;
  if (imgIcon) imgIcon->sprite = sample ? sample->icon : info.Icon();
  if (txtName) txtName->text = PrizeNameShown(info);
  if (txtGold)
    txtGold->text = info.rewardCoin == 0 && !info.nameType.empty()
                        ? "x1"
                        : GameExtend::ToMoney(info.rewardCoin != 0 ? info.rewardCoin : info.rewardLife);
}

// ---- popup ----

RandomSource& SpinUI::Random() {
  if (!random) random = std::make_shared<SeededRandom>();
  return *random;
}

void SpinUI::Update() {
  if (!txtWallet || isSpinning) return;
  const std::string shown = GameExtend::ToMoney(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0));
  if (txtWallet->text != shown) txtWallet->text = shown;
}

void SpinUI::OnEnable() {
  DataManager* dm = DataManager::GetInstance();
  spinItems = dm ? &dm->GetListItemSpin() : nullptr;
  countSpinAvaiable = PlayerPrefs::GetInt(PrefsKey::COUNT_SPIN, 0);
  if (txtGold && txtGold->gameObject()->parent()) txtGold->gameObject()->parent()->SetActive(false);
  // At rest the card shows the rarest prize with one of its real items.
  if (showGift) {
    showGift->gameObject()->SetActive(true);
    if (spinItems && !spinItems->empty()) showGift->Init(spinItems->back(), SampleItem(spinItems->back(), false));
  }
  SetButtonReward(CheckCountRewardSpinEachDay() && AdsManager::GetInstance() &&
                  AdsManager::GetInstance()->CheckNLoadVideoReward());
  Anim();
}

void SpinUI::OnDisable() {
  videoAnswer_.Stop();
  // Gone mid-spin all the same (a scene change): the drawn prize is still paid.
  if (pending_) PayPrize(false);
  isSpinning = false;
  ClearItem();
}

void SpinUI::Anim() {
  if (tfLogo)
    if (auto* anim = tfLogo->GetComponent<TweenAnimation>()) anim->Restart();
  if (tfBody) {
    tfBody->transform().SetLocalScale({0, 0, 0});
    Tween::Scale(tfBody, {1, 1, 1}, 0.35f).SetDelay(0.1f).SetEase(Ease::OutBack);
  }
}

bool SpinUI::CheckCountRewardSpinEachDay() const { return VideoSpinsLeft(); }

void SpinUI::CheckDay() { CheckSpinDay(); }

void SpinUI::SetButtonReward(bool isActive) {
  if (btnReward) btnReward->gameObject()->SetActive(isActive);
  if (txtVideoLeft)
    txtVideoLeft->text = StringDictionary::Get("REWARD_VIDEO_SPINS_LEFT") +
                         std::to_string(std::max(0, kVideoSpinsPerDay - VideoSpinsUsedToday()));
}

void SpinUI::OnClickSpinByGold() {
  if (isSpinning) return;
  Spin(SpinPayment::Gold);
}

void SpinUI::OnClickRewardSpin() {
  if (isSpinning || !CheckCountRewardSpinEachDay()) return;
  ViewVideo();
}

void SpinUI::ViewVideo() {
  AdsManager* ads = AdsManager::GetInstance();
  if (!ads) {
    OnVideoRewardSuccess();
    return;
  }
  videoAnswer_.Listen(this, [this] { OnVideoRewardSuccess(); }, [] {});
  ads->ShowVideoReward();
}

void SpinUI::OnVideoRewardSuccess() {
  if (isSpinning) return;
  Spin(SpinPayment::Video);
  SetButtonReward(CheckCountRewardSpinEachDay());
}

const EquipItemInfo* SpinUI::SampleItem(const GiftSpinInfo& prize, bool random) {
  DataManager* dm = DataManager::GetInstance();
  if (prize.nameType.empty() || !dm) return nullptr;
  const std::vector<EquipItemInfo*> items = dm->GameData().ItemsOfKind(prize.nameType);
  if (items.empty()) return nullptr;
  // The cards flying past draw from the presentation's own draws, never the prize's.
  return items[random ? static_cast<std::size_t>(cardLooks_.Range(0, static_cast<int>(items.size()))) : 0];
}

int SpinUI::RandomIndexBox() { return spinItems ? DrawSpinPrize(*spinItems, Random()) : 0; }

void SpinUI::Spin(SpinPayment payment) {
  DataManager* dm = DataManager::GetInstance();
  if (!spinItems || spinItems->empty() || !dm || !gift || !tfParent) {
    LogError("The lucky spin has no prize table");
    return;
  }
  // The payment and the prize are stored at once; the cards only show it.
  SpinRefusal refusal = SpinRefusal::None;
  std::optional<SpinPrize> prize = SpinOnce(*spinItems, payment, *dm, Random(), &refusal);
  if (!prize) {
    if (refusal == SpinRefusal::NotEnoughGold) RewardAlert(StringDictionary::Get("REWARD_NOT_ENOUGH_GOLD"));
    if (refusal == SpinRefusal::NotStored) RewardAlert(StringDictionary::Get("VT_PROGRESS_NOT_SAVED"));
    return;
  }
  Analytics("ROLL_SPIN");
  PlaySound("luckyspin");
  if (showGift) showGift->gameObject()->SetActive(false);
  isSpinning = true;
  if (txtGold && txtGold->gameObject()->parent()) txtGold->gameObject()->parent()->SetActive(false);
  ClearItem();
  const int n = std::max(1, roundSpin / 2);
  const float d = timeSpin / n;
  pending_ = std::move(prize);
  const int cards = 2 * n;
  for (int i = 0; i < cards; ++i) {
    GiftSpinUI* card = gift(tfParent->gameObject());
    if (!card) continue;
    GameObject* obj = card->gameObject();
    obj->SetActive(true);
    cards_.push_back(obj);
    if (i < cards - 1) {
      const GiftSpinInfo& shown = (*spinItems)[Random().Range(0, static_cast<int>(spinItems->size()))];
      card->Init(shown, SampleItem(shown, true));
      Fly(obj, startPos, endPos, d, d * i * 0.5f, Ease::Linear).OnComplete([this, obj] {
        std::erase(cards_, obj);
        GameObject::Destroy(obj);
      });
      continue;
    }
    card->Init((*spinItems)[pending_->index], pending_->item);
    // Half the way in the same time, slowing: it enters as fast as the card ahead.
    Fly(obj, startPos, finishPos, d, d * (cards - 1) * 0.5f, Ease::OutQuad).OnComplete([this] { PayPrize(true); });
  }
}

void SpinUI::PayPrize(bool showNotices) {
  if (!pending_) return;
  const SpinPrize prize = *pending_;
  pending_.reset();
  PlaySound("coindrop");
  SetEndSpin();
  if (prize.gold > 0 && showNotices) ShowGold(prize.gold);
  if (prize.outcome == SpinOutcome::NewItem && prize.item) {
    Analytics("ROLL_NEW_ITEM");
    if (!showNotices) return;
    const int id = prize.item->id;
    const SpriteRef icon = prize.item->icon;
    RewardUnlockAlert(StringDictionary::Get("VT_UI_NEW_ITEM") + " " + prize.item->title, icon, [id, icon](bool) {
      RewardUnlockAlert(StringDictionary::Get("VT_UI_EQUIP_NOW"), icon, [id](bool ok) {
        if (!ok) return;
        if (DataManager* dm = DataManager::GetInstance()) dm->EquipItemById(id);
      }, true);
    });
  } else if (prize.outcome == SpinOutcome::OwnedItem && prize.item) {
    Analytics("ROLL_OVERRIDE_ITEM");
    if (showNotices) RewardAlert(OwnedItemText(*prize.item, prize.gold));
  }
}

void SpinUI::SetEndSpin() {
  isSpinning = false;
  SetButtonReward(CheckCountRewardSpinEachDay() && AdsManager::GetInstance() &&
                  AdsManager::GetInstance()->CheckNLoadVideoReward());
}

void SpinUI::Close() {
  if (isSpinning) return;
  ClearItem();
  if (ManagerUI* ui = ManagerUI::GetInstance(); ui && ui->currPopup == this) ui->PopPopupPanel();
  else gameObject()->SetActive(false);
}

void SpinUI::ClearItem() {
  for (GameObject* card : cards_) GameObject::Destroy(card);
  cards_.clear();
}

void SpinUI::ShowGold(int goldPlus) {
  if (!txtGold) return;
  txtGold->text = "+ " + GameExtend::ToMoney(goldPlus);
  GameObject* badge = txtGold->gameObject()->parent();
  if (!badge) return;
  badge->transform().SetLocalScale({0, 0, 0});
  badge->SetActive(true);
  Tween::Scale(badge, {1, 1, 1}, 0.25f);
}

}  // namespace vt
