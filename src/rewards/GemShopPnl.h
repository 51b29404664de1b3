#pragma once
// The gold shop's free-gold offer ("CashGemShopPnl"): up to `maxCount`
// rewarded videos a day, each paying a random 150..300 gold. The count starts
// again on a new calendar date (not merely a new day of the month), checked
// each time the popup opens. Shows the gold, how many videos are left today
// and the amount the last video paid.
#include <functional>
#include <memory>
#include <string>

#include "core/RandomSource.h"
#include "rewards/VideoAnswer.h"
#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class UiButton;
class UiText;

class GemShopPnl : public PanelCore, public UiDialogKeys {
 public:
  static constexpr int kMinGold = 150, kMaxGold = 300;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void CashFromVideoReward();

  void OnDialogSubmit() override { CashFromVideoReward(); }
  void OnDialogCancel() override;

  int CountGoldRewardVideo() const;
  void CountGoldRewardVideo(int value) const;
  int Day() const;
  void Day(int value) const;
  // Starts the count again when the stored date is not today.
  void CheckDay();
  int VideosLeft() const;

  int maxCount = 3;
  std::string keyCount = "countgoldrewardvideo";
  std::string keyDay = "countgoldrewardday";
  // Today's date as yyyymmdd (local time when not set), the draws of
  // the amount, and the labels.
  std::function<int()> today;
  std::shared_ptr<RandomSource> random;
  UiText* txtGold = nullptr;
  UiText* txtLeft = nullptr;
  UiText* txtLastPaid = nullptr;
  UiButton* btnVideo = nullptr;

 private:
  void OnGoldReward();
  void Refresh();
  VideoAnswer video_;
  int lastPaid_ = 0;
};

// The local calendar date now, as yyyymmdd.
int LocalDateNumber();

}  // namespace vt
