#pragma once
// The end-of-song reward panel: hidden until FinishSong, then shown 2000 ms
// of real time later with the check-mark and star-store tracks started at
// the same moment. The tracks' counts take the song's stars on FinishSong
// itself, which the end raises inside the change of the store that records
// the play, so the play and its progress on the tracks are stored together. The FinishSong registration is made when the panel is
// created and never removed (the scene's end passes over it).
#include "platform/engine/Component.h"

namespace vt {

class AlertInGame;
class CheckMarkRewardUI;
class StoreStarReward;

class RewardPanelUI : public Component {
 public:
  // Registers FinishSong and hides the panel's object.
  void Awake() override;

  void OnFinishSong();
  bool isOpened() const { return opened_; }

  CheckMarkRewardUI* slashRewardUi = nullptr;
  StoreStarReward* storeStarRewardUi = nullptr;
  int delayOpen = 2000;
  AlertInGame* alert = nullptr;

 private:
  Task OpenAfterDelay();
  bool registered_ = false;
  bool opened_ = false;
};

}  // namespace vt
