#pragma once
// The star-store track of the reward panel: every star of a song goes into a
// store ("countestarreward"); when the store reaches the threshold the next
// locked aircraft is offered. Thresholds grow by 2 with every decision
// (1, 3, 5, ... 19, then 20). The play's end adds this song's stars
// (BankSongStars, in the play's own change of the store); Init animates the bar
// from the old to the new count and the star icons, and opens the offer
// 500 ms after a full bar. Taking gives the aircraft (through a rewarded
// video when one is ready); refusing or skipping the video puts it on the
// lose list. Either decision empties the store (stars above the threshold
// are not carried over) and moves the bar down against the new threshold.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "rewards/VideoAnswer.h"

namespace vt {

class AirCraftShopInfo;
class AlertInGame;
class GameObject;
class GetRewardAlertUI;
class UiButton;
class UiImage;
class UiText;

class StoreStarReward : public Component {
 public:
  static constexpr const char* STRING_PERCENT = "%";

  // Adds this song's stars to the store (once until Init shows them), at the end of the
  // play inside the change of the store that records it.
  void BankSongStars();
  // Shows the bar from the count before this song to the count now (banking
  // the stars first when the play's end did not).
  void Init();
  void InitUi(AirCraftShopInfo* info, bool isPlayAnim);
  Task AnimnStar(int numStar);
  Task CorouProcessReward(float start, float end, float time);
  Task ActiveTakeReward();
  void ClickGetGift();
  void PlayerAction(bool isGetEquip);
  void RewardItem();
  void LoseItem();
  void OnSkippedVideo();
  void GetNextItem();
  void Clear();

  int Count() const;
  void SetCount(int value);
  int CountTake() const;
  void SetCountTake(int value);
  float NumStarStore() const;
  // The bar's percentage for a store value: nearest(v / threshold × 100) in [0, 100].
  int PercentOf(float value) const;

  UiText* tmpPercent = nullptr;
  UiImage* iconItem = nullptr;
  UiButton* btnTakeReward = nullptr;
  GameObject* riHalo = nullptr;
  std::vector<GameObject*> starAnims;
  GetRewardAlertUI* popupAlert = nullptr;
  AlertInGame* alert = nullptr;
  UiImage* imgPercent = nullptr;
  float maxWidth = 0;
  AirCraftShopInfo* itemInfo = nullptr;
  int lastCount = 0;
  int timeDelayAnimStar = 900;
  float timeDelayAnimText = 1.4f;
  float timeAnimText = 1.0f;
  float firstStore = 1;
  float maxStarStore = 20;
  int groundUpStar = 2;

  // The device's network reachability (reachable unless replaced), and
  // whether the game runs in a development build that gives items at once.
  std::function<bool()> isNetworkReachable;
  bool inEditor = false;

 private:
  void ShowValue(float value);
  int songStars_ = 0;
  bool banked_ = false;
  VideoAnswer videoAnswer_;
};

}  // namespace vt
