#include "rewards/LoginRewardUI.h"

#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "ingame/GameManager.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Tween.h"
#include "rewards/DailyReward.h"
#include "rewards/RewardAlerts.h"
#include "rewards/VideoAnswer.h"
#include "services/AdsManager.h"
#include "ui/ManagerUI.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

constexpr int kTilesInFirstRow = 4;

// The one doubled reward waiting for its video; it outlives the popup, so a
// late answer still pays the day. Never destroyed: the hub's events may go
// first at exit.
VideoAnswer& Pending() {
  static VideoAnswer* pending = new VideoAnswer;
  return *pending;
}

void SetOn(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

}  // namespace

// ---- tile ----

void ItemLoginRewardUI::Init(ItemLoginRewardInfo* info, bool isHighLight, bool isValid) {
  gameObject()->SetActive(true);
  itemInfo = info;
  if (!info) return;
  if (txtTitle) txtTitle->text = StringDictionary::Format("VT_UI_DAY", {std::to_string(static_cast<int>(info->day))});
  if (txtNumber) txtNumber->text = info->number <= 0 ? "1" : GameExtend::ToMoney(info->number);
  if (imgIcon) imgIcon->sprite = info->icon;
  if (btnMine) btnMine->interactable = isValid;
  SetOn(goPicked, info->IsTaked());
  OnHighLightItem(isHighLight);
}

void ItemLoginRewardUI::OnClickThis() {
  if (itemInfo) GameEventManager::ClickItemDailyRewardEvent.Invoke(itemInfo->id);
}

void ItemLoginRewardUI::OnClickItem(int id) { OnHighLightItem(itemInfo && itemInfo->id == id); }

void ItemLoginRewardUI::OnHighLightItem(bool isHighLight) { SetOn(goHighLight, isHighLight); }

void ItemLoginRewardUI::OnEnable() {
  GameEventManager::ClickItemDailyRewardEvent.AddListener(this, &ItemLoginRewardUI::OnClickItem);
}

void ItemLoginRewardUI::OnDisable() {
  GameEventManager::ClickItemDailyRewardEvent.RemoveListener(this, &ItemLoginRewardUI::OnClickItem);
}

// ---- popup ----

std::vector<ItemLoginRewardInfo>* LoginRewardUI::Cycle() const {
  DataManager* dm = DataManager::GetInstance();
  return dm ? &dm->GameData().itemsLogin : nullptr;
}

bool LoginRewardUI::IsAvailableBonus() const { return LoginRewardAvailable(); }

void LoginRewardUI::IsAvailableBonus(bool value) {
  if (!value) {
    if (GameManager* gm = GameManager::GetInstance()) gm->RecordLoginRewardTaken();
    return;
  }
  PlayerPrefs::Save();
}

void LoginRewardUI::OnEnable() {
  if (tfMain) {
    tfMain->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    Tween::Scale(tfMain, {1, 1, 1}, 0.35f);
  }
  ReloadItems();
  clickKey_ = GameEventManager::ClickItemDailyRewardEvent.AddListener(
      this, std::function<void(int)>([this](int id) { OnClickItem(id); }));
}

void LoginRewardUI::OnDisable() {
  GameEventManager::ClickItemDailyRewardEvent.RemoveListener(clickKey_);
  clickKey_ = 0;
  Clear();
}

void LoginRewardUI::OnDestroy() { Clear(); }

void LoginRewardUI::Init() {
  const bool available = IsAvailableBonus();
  // Collected today: the buttons go and the come-back line says why; a
  // disabled button's caption and glow still read as something to press.
  for (UiButton* button : {btnX2, btnCollect}) {
    if (!button) continue;
    button->interactable = available;
    button->gameObject()->SetActive(available);
  }
  SetOn(goComeBack, !available);
  selectedItem = nullptr;
  std::vector<ItemLoginRewardInfo>* cycle = Cycle();
  if (!cycle || !prefabItem) return;
  for (std::size_t i = 0; i < cycle->size(); ++i) {
    RectTransform* parent = i < kTilesInFirstRow || !tfParen2 ? tfParen : tfParen2;
    if (!parent) continue;
    ItemLoginRewardUI* tile = prefabItem(parent->gameObject());
    if (!tile) continue;
    const std::size_t place = parent == tfParen ? i : i - kTilesInFirstRow;
    if (auto* rt = tile->gameObject()->GetComponent<RectTransform>())
      rt->anchoredPosition = {static_cast<float>(place) * tileStep, 0};
    ItemLoginRewardInfo& reward = (*cycle)[i];
    const bool select = available && !selectedItem && !reward.IsTaked();
    if (select) selectedItem = &reward;
    tile->Init(&reward, select, select);
    tiles_.push_back(tile);
  }
}

void LoginRewardUI::Clear() {
  for (ItemLoginRewardUI* tile : tiles_) GameObject::Destroy(tile->gameObject());
  tiles_.clear();
}

void LoginRewardUI::ReloadItems() {
  Clear();
  Init();
}

void LoginRewardUI::OnClickItem(int id) { selectedItem = FindItem(id); }

ItemLoginRewardInfo* LoginRewardUI::FindItem(int id) {
  std::vector<ItemLoginRewardInfo>* cycle = Cycle();
  return cycle ? FindLoginReward(*cycle, id) : nullptr;
}

bool LoginRewardUI::IsLastItemRound() const {
  std::vector<ItemLoginRewardInfo>* cycle = Cycle();
  return cycle && !cycle->empty() && selectedItem == &cycle->back();
}

void LoginRewardUI::ResetPicked() {
  if (std::vector<ItemLoginRewardInfo>* cycle = Cycle())
    for (ItemLoginRewardInfo& reward : *cycle) reward.IsTaked(false);
}

void LoginRewardUI::CheckResetRound() {
  if (IsLastItemRound()) ResetPicked();
}

void LoginRewardUI::OnClickCollect() {
  if (IsAvailableBonus()) {
    OnCollectItemSuccess(1);
    return;
  }
  RewardAlert(StringDictionary::STRING_105());
  Close();
}

void LoginRewardUI::OnClickCollectBonus() {
  if (isNetworkReachable && !isNetworkReachable()) {
    RewardAlert(StringDictionary::Get("VT_UI_CHECK_CONNECTION"));
    return;
  }
  if (!IsAvailableBonus()) {
    RewardAlert(StringDictionary::STRING_105());
    return;
  }
  if (!selectedItem) return;
  const int id = selectedItem->id;
  AdsManager* ads = AdsManager::GetInstance();
  if (!ads) {
    // No video service: the reward goes ahead without a video.
    PayLoginReward(id, 2, this);
    return;
  }
  const ObjectHandle popup = gameObject()->handle();
  Pending().Listen(nullptr, [id, popup, this] { PayLoginReward(id, 2, popup.IsAlive() ? this : nullptr); }, [] {});
  ads->ShowVideoReward();
}

void LoginRewardUI::OnCollectBonusSuccess() {
  if (selectedItem) PayLoginReward(selectedItem->id, 2, this);
}

void LoginRewardUI::OnCollectItemSuccess(int rate) {
  if (selectedItem) PayLoginReward(selectedItem->id, rate, this);
}

void PayLoginReward(int id, int rate, LoginRewardUI* popup) {
  DataManager* dm = DataManager::GetInstance();
  if (!dm) return;
  std::vector<ItemLoginRewardInfo>& cycle = dm->GameData().itemsLogin;
  const ItemLoginRewardInfo* reward = FindLoginReward(cycle, id);
  const DailyCollectResult result = CollectLoginReward(cycle, id, rate);
  if (result.notStored) {
    RewardAlert(StringDictionary::Get("VT_PROGRESS_NOT_SAVED"));
    return;
  }
  if (!result.collected || !reward) {
    LogInfo("Daily reward " + std::to_string(id) + " not paid: taken today already");
    return;
  }
  const std::string text = DailyCollectText(*reward, result);
  if (result.items.size() >= 2) RewardUnlockAlert(text, result.items[0]->icon, result.items[1]->icon);
  else if (result.items.size() == 1) RewardUnlockAlert(text, result.items[0]->icon);
  else if (!text.empty()) RewardAlert(text);
  if (!popup || !popup->gameObject()->activeInHierarchy()) return;
  popup->ReloadItems();
  popup->Close();
}

void LoginRewardUI::Close() {
  if (ManagerUI* ui = ManagerUI::GetInstance(); ui && ui->currPopup == this) ui->PopPopupPanel();
  else gameObject()->SetActive(false);
}

}  // namespace vt
