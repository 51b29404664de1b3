#include "rewards/EquipmentCellShop.h"

#include "core/GameExtend.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "data/ShopItemInfo.h"
#include "ingame/GameManager.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Time.h"
#include "rewards/ItemModel.h"
#include "rewards/RewardAlerts.h"
#include "rewards/ShopRules.h"
#include "services/AdsManager.h"
#include "ui/AlertUIPanel.h"
#include "ui/UiModelView.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

void Alert(const std::string& text) {
  if (AlertUIPanel* alert = AlertUIPanel::GetInstance())
    alert->ShowText(text, nullptr, false, "white");
  else
    LogWarning(text);
}

void Show(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

}  // namespace

bool ShopClickGate::Open() const { return Time::unscaledTime() >= closedUntil; }
void ShopClickGate::CloseForAMoment() { closedUntil = Time::unscaledTime() + kAfterPurchase; }

void EquipmentCellShop::Init(EquipItemInfo* item, std::function<void()> updateSelect) {
  info = item;
  update = std::move(updateSelect);
  if (!info) return;
  const bool owned = info->IsUnlock();
  const UnlockType type = info->infoUnlock.type;
  Show(goBGBought, owned);
  Show(goBGNotBought, !owned);
  Show(goLock, !owned);
  Show(btnVideoUnlock, !owned && type == UnlockType::Video);
  const bool priced = !owned && type == UnlockType::Gold;
  Show(goPrice, priced);
  Show(goRewardOnly, !owned && type == UnlockType::Cash);
  if (tmpPrice) {
    Show(tmpPrice->gameObject(), priced);
    tmpPrice->text = GameExtend::ToMoney(info->infoUnlock.price);
  }
  if (txtTitle) txtTitle->text = info->title;
  Show(goEquip, info->IsEquip());
  Show(goEquipHint, owned && !info->IsEquip());
  ShowModel();
}

void EquipmentCellShop::ShowModel() {
  if (imgIcon) model_.Show(*imgIcon, info, info && info->IsUnlock() ? 1.0f : 0.55f);
}

void EquipmentCellShop::OnSelect() {
  if (!info || (gate && !gate->Open())) return;
  DataManager* dm = RequireInstance<DataManager>("the shop needs the catalogue (DataManager)");
  if (!dm) return;
  if (info->IsUnlock()) {
    if (info->IsEquip()) return;
    dm->EquipItemById(info->id);
    if (update) update();
    return;
  }
  switch (info->infoUnlock.type) {
    case UnlockType::Video: {
      AdsManager* ads = AdsManager::GetInstance();
      if (!ads || !ads->CheckNLoadVideoReward()) {
        Alert(StringDictionary::Get("VT_UI_NO_VIDEO"));
        return;
      }
      // Asked first, as a gold price is shown before it is paid.
      const ObjectHandle cell = gameObject()->handle();
      RewardUnlockAlert(StringDictionary::Format("SHOP_VIDEO_UNLOCK_ASK", {info->title}), info->icon,
                        [this, cell](bool ok) {
                          if (ok && cell.IsAlive()) WatchToUnlock();
                        },
                        true);
      return;
    }
    case UnlockType::Gold: {
      GameManager* gm = RequireInstance<GameManager>("the shop needs the game manager");
      if (!gm) return;
      switch (BuyWithGold(*info, *gm, *dm)) {
        case GoldPurchase::NotEnoughGold: Alert(StringDictionary::NotEnoughGold(info->infoUnlock.price)); return;
        case GoldPurchase::Failed: return;
        case GoldPurchase::NotStored: Alert(StringDictionary::Get("VT_PROGRESS_NOT_SAVED")); return;
        case GoldPurchase::Bought:
          if (gate) gate->CloseForAMoment();
          if (update) update();
          return;
      }
      return;
    }
    case UnlockType::Cash: return;
  }
}

void EquipmentCellShop::WatchToUnlock() {
  AdsManager* ads = AdsManager::GetInstance();
  if (!ads || !ads->CheckNLoadVideoReward()) {
    Alert(StringDictionary::Get("VT_UI_NO_VIDEO"));
    return;
  }
  if (gate) gate->CloseForAMoment();
  video_.Listen(this, [this] { Unlock(); }, [] {});
  ads->ShowVideoReward();
}

void EquipmentCellShop::Unlock() {
  DataManager* dm = DataManager::GetInstance();
  if (!dm || !info) return;
  dm->UnlockItemById(info->id);
  if (!info->IsUnlock()) return;
  // The new item named with its picture, and the offer to fly it now.
  const int id = info->id;
  const SpriteRef icon = info->icon;
  const std::function<void()> refresh = update;
  RewardUnlockAlert(StringDictionary::Get("VT_UI_NEW_ITEM") + " " + info->title, icon, [id, icon, refresh](bool) {
    RewardUnlockAlert(StringDictionary::Get("VT_UI_EQUIP_NOW"), icon, [id, refresh](bool ok) {
      if (!ok) return;
      if (DataManager* catalogue = DataManager::GetInstance()) catalogue->EquipItemById(id);
      if (refresh) refresh();
    }, true);
  });
  if (update) update();
}

}  // namespace vt
