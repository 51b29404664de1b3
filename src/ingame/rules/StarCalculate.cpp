#include "ingame/rules/StarCalculate.h"

#include <algorithm>

namespace vt {
namespace {

int Threshold(float percent, int nodeCount) {
  // Float product truncated towards zero, as the rating has always done it.
  return static_cast<int>(percent * static_cast<float>(nodeCount));
}

}  // namespace

StarCalculate::StarCalculate(int nodeCount, std::function<StarPlayState()> playState)
    : nodeCount_(nodeCount), playState_(std::move(playState)) {}

int StarCalculate::StarsForHits(int nodeCount, int hitCount) {
  if (hitCount >= Threshold(threeStarPercent, nodeCount)) return 3;
  if (hitCount >= Threshold(twoStarPercent, nodeCount)) return 2;
  if (hitCount >= Threshold(oneStarPercent, nodeCount)) return 1;
  return 0;
}

int StarCalculate::StarsForProgress(int endlessLevel, int currentFrame, int totalFrames) {
  if (endlessLevel > 0) return 3;
  // A clip that has not reported its length yet has been played 0 %.
  if (totalFrames <= 0) return 0;
  const float share = static_cast<float>(currentFrame) / static_cast<float>(totalFrames);
  if (share >= threeStarPercent) return 3;
  if (share >= twoStarPercent) return 2;
  if (share >= oneStarPercent) return 1;
  return 0;
}

StarMeterReading StarCalculate::MeterForHits(int nodeCount, int hitCount) {
  if (hitCount <= 0 || nodeCount <= 0) return {};
  // Full exactly when the third star is earned.
  const int mark = std::max(1, Threshold(threeStarPercent, nodeCount));
  return {StarsForHits(nodeCount, hitCount), std::min(1.0f, static_cast<float>(hitCount) / static_cast<float>(mark))};
}

StarMeterReading StarCalculate::MeterForProgress(int endlessLevel, int currentFrame, int totalFrames) {
  if (endlessLevel > 0) return {3, 1.0f};
  if (totalFrames <= 0 || currentFrame <= 0) return {};
  const float share = static_cast<float>(currentFrame) / static_cast<float>(totalFrames);
  return {StarsForProgress(endlessLevel, currentFrame, totalFrames), std::min(1.0f, share / threeStarPercent)};
}

int StarCalculate::StarCount() const {
  const StarPlayState state = playState_ ? playState_() : StarPlayState{};
  if (state.normalMode) return StarsForHits(nodeCount_, slideNodeCount_);
  return StarsForProgress(state.endlessLevel, state.currentFrame, state.totalFrames);
}

int StarCalculate::Process() const {
  if (nodeCount_ == 0) return 0;
  return slideNodeCount_ / nodeCount_;
}

}  // namespace vt
