#pragma once
// The daily login reward popup ("LoginRewardUIPnl"): the seven rewards of the
// cycle as tiles in two rows (four, then three), the one to take today
// highlighted and the only one enabled, a collect button and a button that
// doubles the reward after a rewarded video. Taking a reward pays it, shows
// what was won, rebuilds the tiles and closes the popup. Escape closes it;
// Enter collects.
//
// A doubled reward waits for its video's answer apart from the popup: a
// video watched while the popup was closed still pays, and pays once (the
// day is recorded by the first payment). Closing the popup leaves every other
// listener of the video events alone.
#include <functional>
#include <vector>

#include "core/GameEvent.h"
#include "data/RewardInfo.h"
#include "platform/engine/Component.h"
#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class RectTransform;
class UiButton;
class UiImage;
class UiText;

class ItemLoginRewardUI : public Component {
 public:
  UiText* txtTitle = nullptr;
  UiImage* imgIcon = nullptr;
  UiButton* btnMine = nullptr;
  GameObject* goHighLight = nullptr;
  GameObject* goPicked = nullptr;
  UiText* txtNumber = nullptr;
  ItemLoginRewardInfo* itemInfo = nullptr;

  void Init(ItemLoginRewardInfo* info, bool isHighLight, bool isValid);
  void OnClickThis();
  void OnClickItem(int id);
  void OnHighLightItem(bool isHighLight);

  void OnEnable() override;
  void OnDisable() override;
};

class LoginRewardUI : public PanelCore, public UiDialogKeys {
 public:
  static constexpr const char* PANEL_NAME = "LoginRewardUIPnl";

  RectTransform* tfParen = nullptr;
  std::function<ItemLoginRewardUI*(GameObject* parent)> prefabItem;
  ItemLoginRewardInfo* selectedItem = nullptr;
  GameObject* tfMain = nullptr;
  UiButton* btnX2 = nullptr;
  RectTransform* tfParen2 = nullptr;
  // The collect button, the note shown when today's reward is taken,
  // and the network check of the doubled reward.
  UiButton* btnCollect = nullptr;
  GameObject* goComeBack = nullptr;
  std::function<bool()> isNetworkReachable;
  // Tiles sit side by side in their row, tileStep apart.
  float tileStep = 194;
  float tileGap = 14;

  bool IsAvailableBonus() const;
  void IsAvailableBonus(bool value);

  void OnClickCollect();
  void OnClickCollectBonus();
  void OnCollectItemSuccess(int rate);
  void OnCollectBonusSuccess();
  void Init();
  void Clear();
  void ReloadItems();
  void OnClickItem(int id);
  ItemLoginRewardInfo* FindItem(int id);
  bool IsLastItemRound() const;
  void ResetPicked();
  void CheckResetRound();
  void Close();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnDialogSubmit() override { OnClickCollect(); }
  void OnDialogCancel() override { Close(); }

 private:
  std::vector<ItemLoginRewardInfo>* Cycle() const;
  std::vector<ItemLoginRewardUI*> tiles_;
  ListenerKey clickKey_ = 0;
};

// Pays reward `id` at `rate` (2: its video was watched, whether or not the
// popup is still open) and shows what was won; with the popup, rebuilds its
// tiles and closes it. Nothing when today's reward was taken meanwhile.
void PayLoginReward(int id, int rate, LoginRewardUI* popup);

}  // namespace vt
