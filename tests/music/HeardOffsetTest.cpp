// The player's audio offset on the frame clock: the frames run behind what
// the output reports by the offset in real time (at any pitch), ahead for a
// negative one, and never before the song's start.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "music/analysis/MusicAnalyzer.h"
#include "platform/audio/AudioOutput.h"

namespace vt {
namespace {

constexpr int kRate = 44100;

struct Rig {
  std::unique_ptr<AudioOutput> output = AudioOutput::OpenNull(kRate, 512, 2);
  MusicAnalyzer analyzer{*output, [](const AudioClip& clip) {
                           SongAnalysis analysis;
                           analysis.totalFrames = clip.TotalAnalysisFrames();
                           return analysis;
                         }};
  Rig() {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = kRate;
    clip->channels = 2;
    clip->samples.assign(static_cast<std::size_t>(600) * kSamplesPerAnalysisFrame * 2, 0.f);
    analyzer.SetAudioClip(clip);
    for (int i = 0; i < 5000 && !analyzer.isLoaded(); ++i) {
      analyzer.Tick(0.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Plays `seconds` of output and reads the frame clock (frames + fraction).
  double PlayFor(double seconds) {
    const int chunk = 441;
    for (int done = 0; done < static_cast<int>(seconds * kRate); done += chunk) {
      output->nullDevice()->Pump(chunk);
      analyzer.Tick(static_cast<double>(chunk) / kRate);
    }
    return analyzer.currentFrame() + analyzer.interpolation();
  }
};

TEST(HeardOffset, ShiftsTheFrameClockByTheOffsetInRealTime) {
  struct Case {
    double offset;
    float pitch;
  };
  for (const Case& c : {Case{0.1, 1.0f}, Case{-0.1, 1.0f}, Case{0.2, 1.5f}}) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " pitch " << c.pitch);
    Rig plain, shifted;
    ASSERT_TRUE(plain.analyzer.isLoaded() && shifted.analyzer.isLoaded());
    shifted.analyzer.SetHeardOffset(c.offset);
    for (Rig* rig : {&plain, &shifted}) {
      rig->analyzer.SetPitch(c.pitch);
      rig->analyzer.Play();
    }
    const double a = plain.PlayFor(3.0), b = shifted.PlayFor(3.0);
    const double expectedFrames = c.offset * kRate * c.pitch / kSamplesPerAnalysisFrame;
    EXPECT_NEAR(a - b, expectedFrames, 0.05);
  }
}

TEST(HeardOffset, NeverRunsBeforeTheStart) {
  Rig rig;
  ASSERT_TRUE(rig.analyzer.isLoaded());
  rig.analyzer.SetHeardOffset(0.5);
  rig.analyzer.Play();
  EXPECT_EQ(rig.PlayFor(0.2), 0.0);
  EXPECT_GT(rig.PlayFor(1.0), 0.0);
}

}  // namespace
}  // namespace vt
