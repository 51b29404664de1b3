#pragma once
// One item of a shop page: owned or locked background, the video-unlock mark
// or the gold price of a locked item, the equipped mark, the item drawn as the
// play draws it, and its title. Selecting it buys it (gold, in one step), asks
// for a rewarded video (video items, once the player agrees; the unlocked
// item is then named and offered to equip), or equips it when owned; items
// given only by rewards do nothing. After any change the page rebuilds (`update`).
// A purchase shuts the shop's clicks for a moment, so a double click buys once
// and does not equip on its second press.
#include <functional>

#include "platform/engine/Component.h"
#include "rewards/ItemModel.h"
#include "rewards/VideoAnswer.h"

namespace vt {

class EquipItemInfo;
class GameObject;
class UiButton;
class UiModelView;
class UiText;

// Shared by every cell of one shop: the time until clicks count again.
struct ShopClickGate {
  double closedUntil = -1;
  static constexpr double kAfterPurchase = 0.5;  // real seconds
  bool Open() const;
  void CloseForAMoment();
};

class EquipmentCellShop : public Component {
 public:
  void Init(EquipItemInfo* info, std::function<void()> updateSelect);
  void OnSelect();

  GameObject* goBGBought = nullptr;
  GameObject* goBGNotBought = nullptr;
  GameObject* btnVideoUnlock = nullptr;
  GameObject* goEquip = nullptr;
  GameObject* goEquipHint = nullptr;  // ours: "EQUIP" on an owned item not in use
  UiModelView* imgIcon = nullptr;  // the item's picture, drawn by the play's shapes
  UiText* tmpPrice = nullptr;
  EquipItemInfo* info = nullptr;
  std::function<void()> update;
  // The title, the locked item's lock mark, the price row and the shop's click gate.
  UiText* txtTitle = nullptr;
  GameObject* goLock = nullptr;
  GameObject* goPrice = nullptr;  // the price row with its coin
  GameObject* goRewardOnly = nullptr;  // a locked item only rewards give
  ShopClickGate* gate = nullptr;

 private:
  void WatchToUnlock();
  void Unlock();
  void ShowModel();
  VideoAnswer video_;
  ItemModel model_;
};

}  // namespace vt
