#pragma once
// The lucky spin popup ("SpinUIPnl"): a spin costs 300 gold, or is free after
// a rewarded video (three a day). A spin draws its prize at once; eight cards
// then fly across, the last one carrying the prize, which is paid when that
// card lands. While the cards fly the popup cannot close by any path (its
// close button, Escape, another popup), and should it go away all the same
// (a scene change) the prize is paid then: a spin always pays exactly once.
// Escape closes the idle popup; Enter spins for gold.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/RandomSource.h"
#include "data/RewardInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "rewards/LuckySpin.h"
#include "rewards/VideoAnswer.h"
#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class EquipItemInfo;
class GameObject;
class RectTransform;
class UiButton;
class UiImage;
class UiText;

class GiftSpinUI : public Component {
 public:
  UiImage* imgIcon = nullptr;
  UiText* txtName = nullptr;
  UiText* txtGold = nullptr;
  const GiftSpinInfo* rewardInfo = nullptr;

  // A prize slice; an item kind shows `sample`, one of its real items, when given.
  void Init(const GiftSpinInfo& info, const EquipItemInfo* sample = nullptr);
};

class SpinUI : public PanelCore, public UiDialogKeys {
 public:
  static constexpr const char* PANEL_NAME = "SpinUIPnl";

  float timeSpin = 2.0f;
  int roundSpin = 8;
  Vec2 startPos, endPos, finishPos;
  RectTransform* tfParent = nullptr;
  std::function<GiftSpinUI*(GameObject* parent)> gift;  // the card template
  GiftSpinUI* showGift = nullptr;
  UiText* txtGold = nullptr;
  // The player's gold, so a spin's price and prize can be seen; it
  // holds still while the cards fly and moves when the prize card lands.
  UiText* txtWallet = nullptr;
  UiButton* btnReward = nullptr;
  GameObject* tfLogo = nullptr;
  GameObject* tfBody = nullptr;
  bool isSpinning = false;
  int countSpinAvaiable = 0;
  const std::vector<GiftSpinInfo>* spinItems = nullptr;
  int totalPoint = 0;
  float timeDelta = 0.5f;
  float currTime = 0;
  // The draws (seeded by the session), the gold spin button and the
  // count of free spins left today.
  std::shared_ptr<RandomSource> random;
  UiButton* btnGold = nullptr;
  UiText* txtVideoLeft = nullptr;

  void OnClickSpinByGold();
  void OnClickRewardSpin();
  void Close();
  void Spin(SpinPayment payment);
  int RandomIndexBox();
  void SetEndSpin();
  void CheckDay();
  bool CheckCountRewardSpinEachDay() const;
  void SetButtonReward(bool isActive);
  void ViewVideo();
  void OnVideoRewardSuccess();
  void ClearItem();
  void Anim();
  void ShowGold(int goldPlus);

  bool CanClose() const override { return !isSpinning; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDialogSubmit() override { OnClickSpinByGold(); }
  void OnDialogCancel() override { Close(); }

 private:
  RandomSource& Random();
  // One item of an item prize's kind, to show on its card: the first, or any.
  const EquipItemInfo* SampleItem(const GiftSpinInfo& prize, bool random);
  SeededRandom cardLooks_;
  // Ends the spin once, showing the prize (stored at the spin's start): the
  // prize card's landing, or the popup going away.
  void PayPrize(bool showNotices);
  std::optional<SpinPrize> pending_;
  std::vector<GameObject*> cards_;
  VideoAnswer videoAnswer_;
};

}  // namespace vt
