// The song's frame clock against what a listener hears: a click track played
// through the null device, whose consumed output is the audible truth.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

#include "music/analysis/MusicAnalyzer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/MusicClock.h"

namespace vt {
namespace {

constexpr int kClickSpacingFrames = 8;    // analysis frames between clicks
constexpr int kClickOffset = 200;         // samples into the click's frame

// Mono clip with a one-sample click early in every kClickSpacingFrames-th frame.
AudioClipPtr ClickTrack(int sampleRate, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "clicks";
  clip->sampleRate = sampleRate;
  clip->channels = 1;
  clip->samples.assign(static_cast<std::size_t>(seconds * sampleRate), 0.f);
  for (std::size_t at = kClickOffset; at < clip->samples.size(); at += kClickSpacingFrames * kSamplesPerAnalysisFrame)
    clip->samples[at] = 1.f;
  return clip;
}

void WaitLoaded(MusicAnalyzer& analyzer) {
  for (int i = 0; i < 5000 && !analyzer.isLoaded(); ++i) {
    analyzer.Tick(0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(analyzer.isLoaded());
  analyzer.Tick(0.0);  // song loaded is raised here
}

// Finds click peaks in the consumed stream: (output frame of the peak).
class ClickDetector {
 public:
  void Feed(const float* stereo, int frames, std::int64_t first) {
    for (int i = 0; i < frames; ++i) {
      const float v = stereo[2 * i];
      const std::int64_t at = first + i;
      if (inClick_) {
        if (v > peak_) {
          peak_ = v;
          peakAt_ = at;
        }
        if (at - start_ > 24) {
          inClick_ = false;
          peaks_.push_back(peakAt_);
        }
      } else if (v > 0.3f) {
        inClick_ = true;
        start_ = peakAt_ = at;
        peak_ = v;
      }
    }
  }
  std::vector<std::int64_t> peaks_;

 private:
  bool inClick_ = false;
  std::int64_t start_ = 0, peakAt_ = 0;
  float peak_ = 0.f;
};

struct ClockCase {
  int clipRate;
  int deviceRate;
  int buffer;
  double songSeconds;
  int passes;           // the song is restarted at pitch * 1.1 when it ends
  bool pitchChanges;    // pitch also changed in mid-song
};

void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.clipRate << " Hz clip on a " << c.deviceRate << " Hz device, " << c.buffer << "-frame blocks, "
      << c.songSeconds << " s, " << c.passes << " passes" << (c.pitchChanges ? ", pitch changes" : "");
}

class MusicClockClickTest : public ::testing::TestWithParam<ClockCase> {};

// Engine frames of irregular length, with the occasional hitch.
int FrameLength(int tick, int deviceRate) {
  static const double kSeconds[] = {1 / 60.0, 1 / 60.0, 1 / 58.0, 1 / 62.0, 1 / 30.0, 1 / 60.0, 1 / 75.0};
  return static_cast<int>(kSeconds[tick % 7] * deviceRate);
}

TEST_P(MusicClockClickTest, ReportedFrameFollowsTheAudibleClickAcrossPitchesPausesAndRestarts) {
  const ClockCase c = GetParam();
  auto output = AudioOutput::OpenNull(c.deviceRate, c.buffer, 2);
  NullAudioDevice& device = *output->nullDevice();
  MusicAnalyzer analyzer(*output, [](const AudioClip&) { return SongAnalysis{}; });
  ClickDetector detector;
  device.SetSink([&](const float* s, int n, std::int64_t first) { detector.Feed(s, n, first); });

  analyzer.SetAudioClip(ClickTrack(c.clipRate, c.songSeconds));
  WaitLoaded(analyzer);
  int ended = 0;
  analyzer.onSongEnded.Subscribe([&] { ++ended; });
  analyzer.Play();

  const int clicksPerPass =
      static_cast<int>((c.songSeconds * c.clipRate - kClickOffset) / (kClickSpacingFrames * kSamplesPerAnalysisFrame)) + 1;
  std::size_t seen = 0;            // peaks handled
  int clickInPass = 0;
  int passesDone = 0;
  double maxError = 0.0;
  double lastReported = -1.0;
  std::uint64_t lastPass = analyzer.pass();
  int pausedTicks = 0;
  const double pitches[] = {1.0, 1.1, 1.21};
  int checked = 0;

  for (int tick = 0; passesDone < c.passes; ++tick) {
    ASSERT_LT(tick, 10'000'000);
    const int step = FrameLength(tick, c.deviceRate);
    device.Pump(step);
    const int endedBefore = ended;
    analyzer.Tick(static_cast<double>(step) / c.deviceRate);
    const double reported = analyzer.currentFrame() + analyzer.interpolation();
    if (analyzer.pass() == lastPass) {
      ASSERT_GE(reported, lastReported) << "went backwards at tick " << tick;
    }
    lastPass = analyzer.pass();
    lastReported = reported;

    bool newClick = false;
    for (; seen < detector.peaks_.size(); ++seen) {
      const std::int64_t peak = detector.peaks_[seen];
      const double clickFrame = (clickInPass * kClickSpacingFrames * kSamplesPerAnalysisFrame + kClickOffset) /
                                static_cast<double>(kSamplesPerAnalysisFrame);
      const double rate = c.clipRate * analyzer.pitch() / c.deviceRate;  // song frames per output frame
      const double heardNow =
          clickFrame + (device.ConsumedFrames() - peak) * rate / kSamplesPerAnalysisFrame;
      const double error = std::abs(reported - heardNow);
      maxError = std::max(maxError, error);
      ASSERT_LT(error, 0.05) << "click " << clickInPass << " of pass " << passesDone;
      ASSERT_LE(std::abs(analyzer.currentFrame() - static_cast<int>(clickFrame)), 1);
      ++clickInPass;
      ++checked;
      newClick = true;
    }

    if (ended != endedBefore) {
      ASSERT_EQ(ended, endedBefore + 1);
      EXPECT_EQ(clickInPass, clicksPerPass) << "the end was reported before the last click was heard";
      ++passesDone;
      if (passesDone == c.passes) break;
      // The endless continuation: stop, play again, 10 % faster.
      analyzer.Stop();
      analyzer.Play();
      analyzer.SetPitch(analyzer.pitch() * 1.1f);
      clickInPass = 0;
      continue;
    }
    if (pausedTicks > 0 && --pausedTicks == 0) analyzer.UnPause();
    // Changes only right after a click, so that the next one is heard at one rate.
    if (newClick && pausedTicks == 0) {
      if (clickInPass % 7 == 3) {
        analyzer.Pause();
        pausedTicks = 20 + clickInPass % 13;
      } else if (c.pitchChanges && clickInPass % 11 == 5) {
        analyzer.SetPitch(static_cast<float>(pitches[(clickInPass / 11) % 3]));
      }
    }
  }
  EXPECT_EQ(ended, c.passes);
  EXPECT_GE(checked, clicksPerPass * c.passes);
  RecordProperty("max_error_frames", std::to_string(maxError));
  std::printf("max clock error: %.4f frames over %d clicks\n", maxError, checked);
}

INSTANTIATE_TEST_SUITE_P(
    ClickTracks, MusicClockClickTest,
    ::testing::Values(ClockCase{44100, 48000, 512, 40.0, 3, true},    // pitch 1, 1.1, 1.21 passes
                      ClockCase{48000, 44100, 1024, 30.0, 2, true},   // clip faster than the device
                      ClockCase{44100, 44100, 256, 20.0, 3, false},   // no resampling at pitch 1
                      ClockCase{44100, 48000, 512, 600.0, 2, true}),  // a 10-minute song
    [](const auto& info) {
      const ClockCase& c = info.param;
      return std::to_string(c.clipRate) + "to" + std::to_string(c.deviceRate) + "_" +
             std::to_string(static_cast<int>(c.songSeconds)) + "s";
    });


// A real card's callbacks come late by a varying amount and the main thread
// reads at its own moments: the clock must smooth the stamps, stay close to
// the truth and never step back.
TEST(MusicClockJitter, SmoothsLateCallbacksWithoutGoingBackwards) {
  constexpr int kRate = 48000, kBlock = 512;
  const double latency = 2.0 * kBlock / kRate;
  MusicClock clock(kRate);
  std::uint32_t noise = 12345;
  auto jitter = [&] {  // 0..3 ms late, deterministic
    noise = noise * 1664525u + 1013904223u;
    return (noise >> 8) / double(1 << 24) * 0.003;
  };
  const double srcPerOut = 44100 * 1.1 / kRate;
  double lastSong = -1.0, maxError = 0.0;
  std::int64_t rendered = 0;
  double nextCallback = 0.0;
  for (double now = 0.0; now < 60.0; now += 1.0 / 61.0) {
    // Callbacks due by `now`: each renders a block heard `latency` later.
    while (nextCallback <= now) {
      const double calledAt = nextCallback + jitter();
      MixBlock block;
      block.outStart = rendered;
      block.frames = kBlock;
      block.heardAt = calledAt + latency;
      block.pass = 1;
      block.state = MusicVoiceState::Playing;
      block.srcStart = rendered * srcPerOut;
      block.srcPerOut = srcPerOut;
      clock.Add(block);
      rendered += kBlock;
      nextCallback += static_cast<double>(kBlock) / kRate;
    }
    const MusicClock::Reading reading = clock.Read(now);
    ASSERT_TRUE(reading.valid);
    ASSERT_GE(reading.songFrame, lastSong);
    lastSong = reading.songFrame;
    if (now > 1.0) {
      const double truth = std::max(0.0, (now - latency) * kRate) * srcPerOut;
      maxError = std::max(maxError, std::abs(reading.songFrame - truth) / kSamplesPerAnalysisFrame);
    }
  }
  // Jitter up to 3 ms is a tenth of a frame; the smoothed clock stays inside it.
  EXPECT_LT(maxError, 0.15);
}

}  // namespace
}  // namespace vt
