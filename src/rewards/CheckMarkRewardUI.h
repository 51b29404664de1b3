#pragma once
// The check-mark track of the reward panel: every three-star song adds a
// mark ("countendgamereward2"); at four marks the next locked node skin is
// offered, 400 ms after the fourth mark pops. Taking gives the skin (through
// a rewarded video when one is ready); refusing or skipping the video puts
// it on the lose list. Either decision empties the marks, which show again
// 300 ms later. With nothing locked the widget hides (and a lost play also
// empties the marks).
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "rewards/VideoAnswer.h"

namespace vt {

class AlertInGame;
class GameObject;
class GetRewardAlertUI;
class NodeItemInfo;
class TweenAnimation;
class UiButton;
class UiImage;

class CheckMarkRewardUI : public Component {
 public:
  // Adds this song's mark when it has three stars (once until the panel
  // shows it), at the end of the play inside the change of the store that records it.
  void BankSongMark();
  // Shows the marks (banking the song's first when the play's end did not).
  void Init();
  Task InitUi(int delay);
  void CheckActiveGift();
  void ClickGetItem();
  void PlayerAction(bool isShowVideo);
  void RewardItem();
  void RewardSuccess();
  void LoseIt();
  void OnSkippedVideo();
  void Clear();

  int Count() const;
  void SetCount(int value);

  std::vector<GameObject*> checkMarks;
  UiButton* btnGetItem = nullptr;
  UiImage* iconItem = nullptr;
  GameObject* goFxFinish = nullptr;
  GetRewardAlertUI* popupAlert = nullptr;
  AlertInGame* alert = nullptr;
  TweenAnimation* appearAnim = nullptr;
  NodeItemInfo* itemInfo = nullptr;
  int maxCount = 4;
  int timeDelay = 2500;

  // As on the star store.
  std::function<bool()> isNetworkReachable;
  bool inEditor = false;

 private:
  bool banked_ = false;
  Task OfferAfter(int milliseconds);
  Task ShowAgainAfter(int milliseconds);
  VideoAnswer videoAnswer_;
};

}  // namespace vt
