// Calibrating the audio and visual offsets: each tap against the nearest
// click, timed by its event; each step's median and spread shown for the
// player to keep, retry or leave; the stored offsets clamped and read back.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/AudioOffset.h"
#include "core/PrefsKey.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/AudioCalibrationUI.h"
#include "ui/UiWidgets.h"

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

TEST_F(AudioCalibrationTest, SpreadIsTheMedianDistanceFromTheMedian) {
  const std::pair<std::vector<double>, int> cases[] = {
      {{}, 0}, {{40}, 0}, {{40, 42, 38, 41, 250}, 1}, {{-10, -20, -30, -40}, 10}, {{60, 60, 60, 60}, 0}};
  for (const auto& [samples, spread] : cases) EXPECT_EQ(SpreadMs(samples), spread) << samples.size();
}

TEST_F(AudioCalibrationTest, StoredVisualOffsetIsClampedAndReadBack) {
  EXPECT_EQ(VisualOffsetMs(), 0);
  for (auto [set, read] : {std::pair{35, 35}, {-120, -120}, {900, 500}, {-900, -500}}) {
    SetVisualOffsetMs(set);
    EXPECT_EQ(VisualOffsetMs(), read);
  }
  EXPECT_EQ(AudioOffsetMs(), 0) << "the two offsets are kept apart";
}

class CalibrationScreenTest : public AudioCalibrationTest {
 protected:
  void SetUp() override {
    AudioCalibrationTest::SetUp();
    engine = std::make_unique<Engine>();
    screen = GameObject::Create("Calibrate")->AddComponent<AudioCalibrationUI>();
    screen->songSeconds = [this] { return now; };
    screen->onPictureStep = [this] { ++pictureSteps; };
    screen->firstClickSeconds = 1.0;
    screen->beatSeconds = 0.5;
    screen->tapsNeeded = 6;
    screen->imgPulse = GameObject::Create("Pulse")->AddComponent<UiImage>();
    screen->goReview = GameObject::Create("Review");
    screen->goReview->SetActive(false);
  }
  // Two wild warm-up taps, then taps `lateMs` late with jitter and one stray.
  void TapAlong(double lateMs) {
    const double late = lateMs / 1000.0;
    const double taps[] = {1.2, 1.3, 2.0 + late, 2.5 + late - 0.005, 3.0 + late + 0.01, 3.5 + late, 4.0 + late + 0.24,
                           4.5 + late + 0.005};
    for (double t : taps) {
      now = t;
      screen->Tap();
    }
  }
  std::unique_ptr<Engine> engine;
  AudioCalibrationUI* screen = nullptr;
  double now = 0;
  int pictureSteps = 0;
};

// It once saved the twelfth tap's median at once: the step now shows the
// median and the taps' spread, and the player keeps it or not.
TEST_F(CalibrationScreenTest, EachStepShowsItsMedianAndSpreadBeforeAnythingIsStored) {
  SetAudioOffsetMs(-20);
  TapAlong(60);
  ASSERT_EQ(screen->phase(), AudioCalibrationUI::Phase::Review);
  EXPECT_EQ(screen->samples().size(), 6u);
  EXPECT_EQ(screen->measuredMs(), 60);
  EXPECT_EQ(screen->spreadMs(), 5);
  EXPECT_TRUE(screen->goReview->activeSelf());
  EXPECT_EQ(AudioOffsetMs(), -20) << "nothing stored before the player says so";
  now = 5.2;
  screen->Tap();  // taps under review change nothing
  EXPECT_EQ(screen->samples().size(), 6u);
  screen->Use();
  EXPECT_EQ(AudioOffsetMs(), 60);
  EXPECT_EQ(screen->step(), AudioCalibrationUI::Step::Picture);
  EXPECT_EQ(pictureSteps, 1) << "the clicks go silent";
  EXPECT_FALSE(screen->goReview->activeSelf());
  // Flash taps 90 ms late with the same habit: the display shows 30 ms after the sound.
  TapAlong(90);
  ASSERT_EQ(screen->phase(), AudioCalibrationUI::Phase::Review);
  EXPECT_EQ(screen->measuredMs(), 30);
  screen->Use();
  EXPECT_EQ(VisualOffsetMs(), 30);
  EXPECT_TRUE(screen->saved());
}

TEST_F(CalibrationScreenTest, RetryMeasuresAgainAndKeepLeavesTheOldValue) {
  SetAudioOffsetMs(-20);
  SetVisualOffsetMs(15);
  TapAlong(200);
  screen->Retry();
  EXPECT_EQ(screen->phase(), AudioCalibrationUI::Phase::Tapping);
  EXPECT_TRUE(screen->samples().empty());
  TapAlong(40);
  EXPECT_EQ(screen->measuredMs(), 40) << "the retried taps alone";
  screen->Keep();
  EXPECT_EQ(AudioOffsetMs(), -20);
  TapAlong(0);
  screen->Keep();
  EXPECT_EQ(VisualOffsetMs(), 15);
  EXPECT_TRUE(screen->saved());
}

// A tap is timed by its event, not by the frame that reads it: a press that
// came 30 ms before the frame counts 30 ms earlier.
TEST_F(CalibrationScreenTest, ATapIsTimedByItsEventsAge) {
  for (int i = 0; i < 2; ++i) {  // the warm-up
    now = 1.0 + 0.5 * i;
    screen->Tap();
  }
  now = 2.05;
  Input::InjectKeyDown(Key::Space, 0.030);
  engine->Step(1, 0.016);
  ASSERT_EQ(screen->samples().size(), 1u);
  EXPECT_NEAR(screen->samples()[0], 20.0, 1e-6);
  Input::InjectKeyUp(Key::Space);
  now = 2.55;
  Input::InjectFingerDown(3, {10, 10}, 0.012);
  engine->Step(1, 0.016);
  ASSERT_EQ(screen->samples().size(), 2u);
  EXPECT_NEAR(screen->samples()[1], 38.0, 1e-6);
}

// The circle once flashed on every click while the player listened, which
// invites tapping to the picture: in the sound step it lights only at the
// player's own taps; in the picture step it flashes on the clicks.
TEST_F(CalibrationScreenTest, TheCircleFlashesOnTheClicksOnlyInThePictureStep) {
  auto alphaAt = [&](double t) {
    now = t;
    engine->Step(1, 0.016);
    return screen->imgPulse->alpha;
  };
  EXPECT_LT(alphaAt(2.0), 0.5f) << "a click heard, nothing shown";
  now = 2.51;
  screen->Tap();
  EXPECT_GT(alphaAt(2.52), 0.9f) << "the player's own tap lights it";
  EXPECT_LT(alphaAt(2.8), 0.5f);
  TapAlong(0);
  screen->Keep();
  EXPECT_GT(alphaAt(3.02), 0.9f) << "a flash on the click";
  EXPECT_LT(alphaAt(3.3), 0.5f) << "dark between the clicks";
}

}  // namespace
}  // namespace vt
