#pragma once
// The rewarded-video side of the device's mobile services, as the game uses
// it: initialise, load, ask whether a video is ready, show, and two
// notifications (watched to the end, skipped). A real ads network plugs in
// here; the desktop has none.
#include <functional>

namespace vt {

class AdsClient {
 public:
  virtual ~AdsClient() = default;
  virtual void Initialize() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedVideoReady() = 0;
  // The answer comes later through one of the two notifications, or never.
  virtual void ShowRewardedVideo() = 0;

  // Notifications, delivered on the main thread.
  std::function<void()> onRewardedVideoCompleted;
  std::function<void()> onRewardedVideoSkipped;
};

// The desktop's client: a video is always ready and counts as watched at once.
class DesktopAdsClient : public AdsClient {
 public:
  void Initialize() override {}
  void LoadRewardedVideo() override {}
  bool IsRewardedVideoReady() override { return true; }
  void ShowRewardedVideo() override {
    if (onRewardedVideoCompleted) onRewardedVideoCompleted();
  }
};

}  // namespace vt
