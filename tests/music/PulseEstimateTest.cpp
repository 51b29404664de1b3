// The pulse guessed for songs without a beat grid: tempo, phase and bars.
#include "music/PulseEstimate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt {
namespace {

std::vector<LevelCandidate> Beats(double bpm, double first, double seconds, bool offBeats) {
  std::vector<LevelCandidate> out;
  const double beat = 60.0 / bpm;
  int n = 0;
  for (double t = first; t < seconds; t += beat, ++n) {
    out.push_back(LevelCandidate{.time = t, .score = n % 4 == 0 ? 2.5f : 1.5f});
    if (offBeats) out.push_back(LevelCandidate{.time = t + beat / 2, .score = 0.6f});
  }
  return out;
}

TEST(PulseEstimateTest, FindsTheTempoPhaseAndBarsOfASteadyBeat) {
  struct Case {
    double bpm, first;
    bool offBeats;
  };
  const Case cases[] = {{120, 0.3, false}, {90, 1.1, true}, {150, 0.05, true}, {72, 2.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bpm) + " bpm from " + std::to_string(c.first));
    const BeatGrid grid = EstimatePulse(Beats(c.bpm, c.first, 120, c.offBeats), 120);
    ASSERT_FALSE(grid.Empty());
    EXPECT_NEAR(grid.tempo, c.bpm, c.bpm * 0.01);
    EXPECT_GT(grid.confidence, 0.9f);
    // Every beat of the song lies on the grid, late in the song too.
    const double beat = 60.0 / c.bpm;
    for (double t : {c.first, c.first + 40 * beat, c.first + std::floor((118 - c.first) / beat) * beat})
      EXPECT_LE(DistanceToNearest(grid.beats, t), 0.02) << t;
    // Bars start on the strong first beat of four.
    ASSERT_FALSE(grid.downbeats.empty());
    const double barStart = grid.beats[static_cast<std::size_t>(grid.downbeats[1])];
    const double beatsIn = (barStart - c.first) / beat;
    EXPECT_NEAR(std::fmod(std::round(beatsIn), 4.0), 0.0, 1e-9) << barStart;
  }
}

TEST(PulseEstimateTest, TooFewOnsetsGiveNoGrid) {
  EXPECT_TRUE(EstimatePulse(Beats(120, 0, 3, false), 3).Empty());
  EXPECT_TRUE(EstimatePulse({}, 100).Empty());
}

}  // namespace
}  // namespace vt
