#pragma once
// An ads client whose answers are set in advance, for tests. Each show
// answers with the next scripted outcome (then the last one again); "not
// ready" makes the readiness check fail until the next load.
#include <deque>

#include "services/AdsClient.h"

namespace vt {

enum class AdOutcome { NotReady, Watched, Skipped, NoAnswer };

class ScriptedAdsClient : public AdsClient {
 public:
  explicit ScriptedAdsClient(std::deque<AdOutcome> outcomes = {AdOutcome::Watched}) : outcomes_(std::move(outcomes)) {}

  void Initialize() override { ++initializeCount; }
  void LoadRewardedVideo() override {
    ++loadCount;
    ready_ = Peek() != AdOutcome::NotReady;
    if (!ready_ && outcomes_.size() > 1) outcomes_.pop_front();
  }
  bool IsRewardedVideoReady() override { return ready_; }
  void ShowRewardedVideo() override {
    ++showCount;
    AdOutcome outcome = Peek();
    if (outcomes_.size() > 1) outcomes_.pop_front();
    ready_ = false;
    if (outcome == AdOutcome::Watched && onRewardedVideoCompleted) onRewardedVideoCompleted();
    if (outcome == AdOutcome::Skipped && onRewardedVideoSkipped) onRewardedVideoSkipped();
  }

  int initializeCount = 0, loadCount = 0, showCount = 0;

 private:
  AdOutcome Peek() const { return outcomes_.empty() ? AdOutcome::Watched : outcomes_.front(); }
  std::deque<AdOutcome> outcomes_;
  bool ready_ = false;
};

}  // namespace vt
