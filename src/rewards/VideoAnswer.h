#pragma once
// One rewarded video's answer for a reward screen: a success and a skip
// handler registered on the hub's two video events, both removed as soon as
// either answers (or when the screen goes), so only this video reaches them.
#include <functional>

#include "core/GameEventManager.h"

namespace vt {

class Component;

class VideoAnswer {
 public:
  VideoAnswer() = default;
  VideoAnswer(const VideoAnswer&) = delete;
  VideoAnswer& operator=(const VideoAnswer&) = delete;
  ~VideoAnswer() { Stop(); }

  void Listen(Component* owner, std::function<void()> onSuccess, std::function<void()> onSkipped) {
    Stop();
    success_ = GameEventManager::OnRewardVideoSuccessEvent.AddListener(
        owner, std::function<void()>([this, fn = std::move(onSuccess)] {
          Stop();
          fn();
        }));
    skipped_ = GameEventManager::OnRewardVideoSkippedEvent.AddListener(
        owner, std::function<void()>([this, fn = std::move(onSkipped)] {
          Stop();
          fn();
        }));
  }
  void Stop() {
    if (success_) GameEventManager::OnRewardVideoSuccessEvent.RemoveListener(success_);
    if (skipped_) GameEventManager::OnRewardVideoSkippedEvent.RemoveListener(skipped_);
    success_ = skipped_ = 0;
  }

 private:
  ListenerKey success_ = 0;
  ListenerKey skipped_ = 0;
};

}  // namespace vt
