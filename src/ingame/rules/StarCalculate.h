#pragma once
// The star rating (0 to 3) of the current play, computable at any moment.
//
// In Normal plays the stars measure the share of the chart's nodes hit:
// thresholds are floor(0.3 n), floor(0.65 n) and floor(0.96 n) for a chart of
// n nodes (a chart of 0 nodes rates 3). In any other mode they measure how far
// into the song the player got (frame / total frames against 0.3, 0.65 and
// 0.96), and every pass after the first completion rates 3.
#include <functional>

namespace vt {

// The HUD's star meter: the stars earned so far and how far the play is
// towards the three-star mark (0..1). Nothing hit yet reads empty.
struct StarMeterReading {
  int stars = 0;
  float fill = 0;
};

// What the rating needs to know about the play when it is read.
struct StarPlayState {
  bool normalMode = true;  // the play is a Normal play (ModePlay::Normal)
  int endlessLevel = 0;    // completed passes
  int currentFrame = 0;    // of the music-analysis component
  int totalFrames = 0;
};

class StarCalculate {
 public:
  static constexpr float oneStarPercent = 0.3f;
  static constexpr float twoStarPercent = 0.65f;
  static constexpr float threeStarPercent = 0.96f;

  // `playState` is asked on every read; without one the play counts as a
  // Normal play.
  explicit StarCalculate(int nodeCount, std::function<StarPlayState()> playState = {});

  int nodeCount() const { return nodeCount_; }
  int slideNodeCount() const { return slideNodeCount_; }

  void AddCount(int count) { slideNodeCount_ += count; }
  int StarCount() const;
  // Hit share slideNodeCount / nodeCount truncated towards zero (0 for an empty chart).
  int Process() const;

  static int StarsForHits(int nodeCount, int hitCount);
  static int StarsForProgress(int endlessLevel, int currentFrame, int totalFrames);
  static StarMeterReading MeterForHits(int nodeCount, int hitCount);
  static StarMeterReading MeterForProgress(int endlessLevel, int currentFrame, int totalFrames);

 private:
  int nodeCount_ = 0;
  int slideNodeCount_ = 0;
  std::function<StarPlayState()> playState_;
};

}  // namespace vt
