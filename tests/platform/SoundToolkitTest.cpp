// The audio toolkit for short sounds on a manual clock, heard through the
// null device.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundToolkit.h"

namespace vt {
namespace {

// Drives the sound toolkit with no real audio device: a test asks for plays, moves time by hand,
// then checks which plays were announced and how loud the mixed output was. A Rig joins the parts,
// with the toolkit feeding the mixer, the null device pulling mixed frames from it, and a sink
// keeping the largest absolute sample. Time stands still between calls to Advance. Audio already
// queued in the device still carries the old state, so tests pump a short 0.02 s after a stop or a
// volume change before they measure.
constexpr int kRate = 48000;

// A steady tone of amplitude 0.5 lasting `seconds`.
AudioClipPtr Tone(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->sampleRate = kRate;
  clip->channels = 1;
  clip->samples.resize(static_cast<std::size_t>(seconds * kRate));
  // A square wave: samples 0 to 23 are -0.5, 24 to 47 are +0.5, and so on. Each sample has
  // magnitude 0.5, so a measured peak divided by 0.5 is the gain applied.
  for (std::size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = (i / 24) % 2 ? 0.5f : -0.5f;
  return clip;
}

struct Rig {
  // Must stay declared before the toolkit, whose initialiser takes the mixer's address. Members
  // are destroyed in reverse order, so the toolkit also goes before the mixer it points to.
  std::unique_ptr<AudioOutput> output = AudioOutput::OpenNull(kRate, 256, 2);
  SoundToolkit toolkit{&output->mixer()};
  std::vector<std::pair<std::string, double>> played;  // name, toolkit time
  float peak = 0.f;

  Rig() {
    toolkit.AddItem({"shot", Tone(0.5), 100.f, "Environment", 0.0});
    toolkit.AddItem({"star", Tone(0.2), 50.f, "Environment", 0.0});
    // This handler and the sink below capture `this`, so a Rig has to stay where it was built.
    toolkit.onPlayed.Subscribe([this](const std::string& name, float) { played.emplace_back(name, toolkit.Now()); });
    output->nullDevice()->SetSink([this](const float* s, int n, std::int64_t) {
      // n counts frames of two samples each, hence 2 * n values.
      for (int i = 0; i < 2 * n; ++i) peak = std::max(peak, std::abs(s[i]));
    });
  }
  // Advances the clock and the device together by `seconds`.
  void Advance(double seconds) {
    // Ticking comes first so that a delayed play falling due in this step is started before the
    // same span is rendered.
    toolkit.Tick(seconds);
    output->nullDevice()->Pump(static_cast<std::int64_t>(seconds * kRate));
  }
  float PeakOver(double seconds) {
    // Forgets earlier loudness, so the result covers just the span pumped here.
    peak = 0.f;
    Advance(seconds);
    return peak;
  }
};

TEST(SoundToolkit, MinimumTimeBetweenPlaysSkipsPlaysInsideTheInterval) {
  Rig rig;
  rig.toolkit.SetMinInterval("shot", 0.25);
  EXPECT_DOUBLE_EQ(rig.toolkit.GetMinInterval("shot"), 0.25);
  // Asked every 0.1 s for 1 s: plays at 0, 0.3, 0.6, 0.9.
  for (int i = 0; i < 10; ++i) {
    // Asked before the clock moves, so request i falls at i * 0.1 s. Those at 0.1 and 0.2 come
    // under 0.25 s after the play at 0 and are dropped, not put off until 0.25.
    rig.toolkit.Play("shot");
    rig.Advance(0.1);
  }
  std::vector<double> times;
  for (const auto& [name, time] : rig.played) times.push_back(time);
  ASSERT_EQ(times.size(), 4u);
  const double expected[] = {0.0, 0.3, 0.6, 0.9};
  // The clock is a sum of 0.1 steps, so the times carry rounding error.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(times[i], expected[i], 1e-9);
  // Exactly at the interval plays again; other items are not limited.
  rig.played.clear();
  rig.toolkit.SetMinInterval("shot", 0.2);
  rig.Advance(0.1);  // 1.1 s: 0.2 after the last play at 0.9
  rig.toolkit.Play("shot");
  rig.toolkit.Play("star");
  rig.toolkit.Play("star");
  // One shot and two stars: with no interval set, the star may play twice at the same instant.
  EXPECT_EQ(rig.played.size(), 3u);
}

TEST(SoundToolkit, DelayedPlaySoundsWhenItsTimeComesAtTheGivenVolume) {
  Rig rig;
  float gain = -1.f;
  rig.toolkit.onPlayed.Subscribe([&](const std::string&, float g) { gain = g; });
  // Asked for first but due last, so the plays must come out by due time and not by order of
  // request.
  rig.toolkit.Play("star", 100.f, 1.0);
  rig.toolkit.Play("shot", rig.toolkit.GetItemVolume("shot"), 0.3);
  rig.Advance(0.29);
  EXPECT_TRUE(rig.played.empty());
  EXPECT_LT(rig.PeakOver(0.0), 1e-6f);
  rig.Advance(0.02);
  ASSERT_EQ(rig.played.size(), 1u);
  EXPECT_EQ(rig.played[0].first, "shot");
  // Brings the clock to 0.99 s, just short of the star's 1.0 s.
  rig.Advance(0.68);
  EXPECT_EQ(rig.played.size(), 1u);
  rig.Advance(0.01);
  ASSERT_EQ(rig.played.size(), 2u);
  EXPECT_EQ(rig.played[1].first, "star");
  EXPECT_FLOAT_EQ(gain, 1.f) << "volume 100 overrides the item's 50";
}

TEST(SoundToolkit, StopAllSilencesWhatPlaysAndDropsPendingPlays) {
  Rig rig;
  rig.toolkit.Play("shot");
  rig.toolkit.Play("star", 100.f, 0.2);
  EXPECT_GT(rig.PeakOver(0.05), 0.4f);
  rig.toolkit.StopAll();
  rig.Advance(0.02);  // what was already in the device's queue
  // The window runs to 0.57 s on the clock, well past the 0.2 s at which the delayed star was due.
  EXPECT_LT(rig.PeakOver(0.5), 1e-6f);
  EXPECT_EQ(rig.played.size(), 1u) << "the delayed star was dropped";
  EXPECT_EQ(rig.output->mixer().ActiveEffects(), 0);
  rig.toolkit.Play("shot");
  EXPECT_GT(rig.PeakOver(0.05), 0.4f) << "plays again after a stop";
}

TEST(SoundToolkit, CategoryAndItemVolumesScaleWhatIsHeard) {
  Rig rig;
  rig.toolkit.Play("shot");  // item volume 100: the tone's own 0.5
  EXPECT_NEAR(rig.PeakOver(0.1), 0.5f, 1e-3);
  rig.toolkit.SetCategoryVolume("Environment", 0.25f);
  EXPECT_FLOAT_EQ(rig.toolkit.GetCategoryVolume("Environment"), 0.25f);
  // Drains audio mixed at the old volume, which would otherwise set the peak.
  rig.Advance(0.02);
  EXPECT_NEAR(rig.PeakOver(0.1), 0.125f, 1e-3) << "applies to a sound already playing";
  rig.toolkit.StopAll();
  rig.Advance(0.02);
  rig.toolkit.Play("star");  // item volume 50
  // Tone, item and category multiply: 0.5 * 0.5 * 0.25 = 0.0625. The category volume set earlier
  // outlasts StopAll.
  EXPECT_NEAR(rig.PeakOver(0.05), 0.0625f, 1e-3);
}

TEST(SoundToolkit, UnknownItemsAreLoggedAndIgnored) {
  Rig rig;
  ScopedLogCapture log;
  rig.toolkit.Play("nothing");
  rig.toolkit.SetMinInterval("nothing", 1.0);
  EXPECT_TRUE(rig.played.empty());
  EXPECT_FLOAT_EQ(rig.toolkit.GetItemVolume("nothing"), 0.f);
  EXPECT_TRUE(log.Contains("No sound item \"nothing\""));
}

TEST(SoundToolkit, VoicesAreReusedWhenAllAreBusy) {
  Rig rig;
  // Ten plays more than there are voices, all at one instant. A shot lasts 0.5 s, so none has
  // ended after 0.01 s and the count sits exactly at the limit.
  for (int i = 0; i < Mixer::kEffectVoices + 10; ++i) rig.toolkit.Play("shot", 1.f, 0.0);
  rig.Advance(0.01);
  EXPECT_EQ(rig.output->mixer().ActiveEffects(), Mixer::kEffectVoices);
}

TEST(Mixer, BackgroundLoopWrapsAroundAndOutlivesStopAll) {
  Rig rig;
  auto loop = Tone(0.05);  // shorter than what is listened to: must wrap
  // The mixer gets a bare pointer; the shared pointer held here keeps the clip alive past
  // StopLoop.
  rig.output->mixer().PlayLoop(loop.get(), 0.5f);
  rig.Advance(0.02);
  // Tone 0.5 times loop volume 0.5 gives 0.25. A clip played just once would leave the later
  // passes silent.
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(rig.PeakOver(0.05), 0.25f, 1e-3) << "pass " << i;
  rig.toolkit.StopAll();
  rig.Advance(0.02);
  EXPECT_NEAR(rig.PeakOver(0.1), 0.25f, 1e-3) << "stop-all is for sound items, not the music";
  rig.output->mixer().StopLoop();
  rig.Advance(0.02);
  EXPECT_LT(rig.PeakOver(0.1), 1e-6f);
}

}  // namespace
}  // namespace vt
