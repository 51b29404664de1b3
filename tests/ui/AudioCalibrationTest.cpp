// Calibrating the audio offset: each tap against the nearest click, the
// median of the taps after the warm-up stored (clamped), and the stored
// offset read back by every play.
#include <gtest/gtest.h>

#include "core/AudioOffset.h"
#include "core/PrefsKey.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "ui/AudioCalibrationUI.h"

namespace vt {
namespace {

class AudioCalibrationTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::OpenInMemory(); }
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(AudioCalibrationTest, TapsMeasureAgainstTheNearestClick) {
  const struct {
    double tap;
    double ms;
  } cases[] = {{1.04, 40}, {0.97, -30}, {3.26, -240}, {3.24, 240}, {0.2, -800}};
  for (const auto& c : cases) EXPECT_NEAR(TapOffsetMs(c.tap, 1.0, 0.5), c.ms, 1e-6) << c.tap;
}

TEST_F(AudioCalibrationTest, MedianIgnoresStrayTapsAndNeedsEnoughOfThem) {
  EXPECT_EQ(MedianOffsetMs({40, 42, 38, 41, 250}), 41);
  EXPECT_EQ(MedianOffsetMs({-10, -20, -30, -40}), -25);
  EXPECT_EQ(MedianOffsetMs({40, 41, 42}), std::nullopt);
  EXPECT_EQ(MedianOffsetMs({}), std::nullopt);
}

TEST_F(AudioCalibrationTest, StoredOffsetIsClampedAndReadBack) {
  EXPECT_EQ(AudioOffsetMs(), 0);
  for (auto [set, read] : {std::pair{35, 35}, {-120, -120}, {900, 500}, {-900, -500}}) {
    SetAudioOffsetMs(set);
    EXPECT_EQ(AudioOffsetMs(), read);
  }
  PlayerPrefs::SetInt(PrefsKey::AUDIO_OFFSET_MS, 12345);  // an old or hand-edited value
  EXPECT_EQ(AudioOffsetMs(), 500);
}

TEST_F(AudioCalibrationTest, ScreenStoresTheMedianOfTheTapsAfterTheWarmUp) {
  Engine engine;
  auto* screen = GameObject::Create("Calibrate")->AddComponent<AudioCalibrationUI>();
  double now = 0;
  screen->songSeconds = [&now] { return now; };
  screen->firstClickSeconds = 1.0;
  screen->beatSeconds = 0.5;
  screen->tapsNeeded = 6;
  // Two wild warm-up taps, then taps 60 ms late with jitter and one stray.
  const double taps[] = {1.2, 1.3, 2.06, 2.55, 3.07, 3.56, 4.3, 4.565};
  for (double t : taps) {
    now = t;
    screen->Tap();
  }
  ASSERT_TRUE(screen->saved());
  EXPECT_EQ(screen->samples().size(), 6u);
  EXPECT_EQ(AudioOffsetMs(), 60);
  now = 5.2;
  screen->Tap();  // after saving, taps change nothing
  EXPECT_EQ(screen->samples().size(), 6u);
}

}  // namespace
}  // namespace vt
