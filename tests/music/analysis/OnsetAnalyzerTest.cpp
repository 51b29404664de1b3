/*
 * Feeds synthesised clips whose hits sit at known sample positions to AnalyzeClip and compares the
 * onsets that come back with those positions. The sound makers return mono buffers, Mix adds them
 * to a Silence clip, and HasOnsetNear or a parallel list of expected frames judges the result.
 * Later tests run the same analysis on several threads and through MusicAnalyzer, where Tick is
 * called until the result arrives, and SameAnalysis compares the outcomes. The noise starts from a
 * fixed state, so the clips are the same on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>

#include "music/analysis/MusicAnalyzer.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "platform/audio/AudioOutput.h"

namespace vt {
namespace {

// Two fresh objects give the same sequence, since the start state is fixed. The mono and stereo
// comparison below needs this to build equal clicks in two clips.
class Noise {
 public:
  float Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // The shift leaves 53 bits, which a double holds exactly. Divided by 2^52 they span 0 to just
    // under 2, so the result runs from -1 to 1.
    return static_cast<float>(static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0);
  }

 private:
  std::uint64_t state_ = 12345;
};

AudioClip Silence(int rate, int channels, double seconds) {
  AudioClip clip;
  clip.sampleRate = rate;
  clip.channels = channels;
  // The frame count is cut to a whole number before it is multiplied by the channels, so the
  // buffer never ends inside a frame: 3 s of stereo at 22050 Hz is 66150 frames and 132300
  // samples.
  clip.samples.assign(static_cast<std::size_t>(seconds * rate) * channels, 0.f);
  return clip;
}

// Adds a mono sound equally to each channel. `at` counts frames, not samples, and must not be
// negative, as only the end of the clip is checked; what runs past the end is dropped.
void Mix(AudioClip& clip, std::int64_t at, const std::vector<float>& sound) {
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const std::int64_t frame = at + static_cast<std::int64_t>(i);
    if (frame >= clip.FrameCount()) break;
    for (int c = 0; c < clip.channels; ++c) clip.samples[frame * clip.channels + c] += sound[i];
  }
}

// A metronome click: 4 ms of decaying noise over a 1 kHz blip.
std::vector<float> Click(int rate, float gain, Noise& noise) {
  // Over these 20 ms the envelope falls to e^-5, under 1 % of the gain, so the cut at the end
  // makes no second click.
  std::vector<float> s(static_cast<std::size_t>(rate * 0.02));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    s[i] = gain * static_cast<float>(std::exp(-t * 250) * (0.6 * noise.Next() + 0.4 * std::sin(2 * M_PI * 1000 * t)));
  }
  return s;
}

std::vector<float> Kick(int rate) {
  std::vector<float> s(static_cast<std::size_t>(rate * 0.3));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch falls from 115 towards 55 Hz, so the phase is summed step by step; computing it as
    // frequency times t would bend the sweep.
    phase += 2 * M_PI * (55 + 60 * std::exp(-t * 40)) / rate;
    // At 0.3 s the decay alone still leaves about 5 % of the level. The last factor fades linearly
    // to zero from 0.2 s on, so the end has no edge that could count as an onset.
    s[i] = static_cast<float>(0.8 * std::sin(phase) * std::exp(-t * 10) * std::min(1.0, (0.3 - t) / 0.1));
  }
  return s;
}

std::vector<float> HiHat(int rate, Noise& noise) {
  std::vector<float> s(static_cast<std::size_t>(rate * 0.06));
  float last = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const float white = noise.Next();
    // The difference of neighbouring noise samples weakens the low frequencies, which keeps the
    // hat out of the low band. The last 20 ms fade to zero.
    s[i] = static_cast<float>(0.3 * (white - last) * std::exp(-t * 70) * std::min(1.0, (0.06 - t) / 0.02));
    last = white;
  }
  return s;
}

bool HasOnsetNear(const std::vector<Onset>& onsets, int frame, int tolerance) {
  return std::any_of(onsets.begin(), onsets.end(),
                     [&](const Onset& o) { return std::abs(o.index - frame) <= tolerance; });
}

TEST(OnsetAnalyzer, ClickTrackLandsOnTheFramesOfItsClicks) {
  for (int rate : {22050, 44100, 48000}) {
    SCOPED_TRACE(rate);
    AudioClip clip = Silence(rate, 2, 12.0);
    Noise noise;
    std::vector<int> expected;
    std::vector<double> times;
    // 120 bpm with a drift, so clicks fall early, mid and late in their frames;
    // a click in the second half of a frame belongs to the next frame's start.
    for (int k = 0; k < 22; ++k) {
      // The extra 97 samples per click shift the clicks against the frame grid, up to 2037 samples
      // at the last one.
      const std::int64_t at = static_cast<std::int64_t>((0.5 + 0.5 * k) * rate) + k * 97;
      Mix(clip, at, Click(rate, k % 4 == 0 ? 0.9f : 0.5f, noise));
      // Rounds to the nearest frame start. At 44.1 kHz and 1470 samples a frame, click 7 lies 679
      // samples past frame 120 and stays there, while click 8 lies 776 past frame 135 and counts
      // as 136.
      expected.push_back(static_cast<int>((at + kSamplesPerAnalysisFrame / 2) / kSamplesPerAnalysisFrame));
      times.push_back(static_cast<double>(at) / rate);
    }
    const SongAnalysis analysis = AnalyzeClip(clip);
    EXPECT_EQ(analysis.sampleRate, rate);
    EXPECT_EQ(analysis.totalFrames, clip.TotalAnalysisFrames());
    const std::vector<Onset>& all = analysis.Band(OnsetType::All);
    // The loop below reads both lists by the same index, so a missed or extra onset has to end the
    // test here.
    ASSERT_EQ(all.size(), expected.size());
    int exact = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_NEAR(all[i].index, expected[i], 1) << "click " << i;
      // A frame at 44.1 kHz lasts about 33 ms, so a 4 ms tolerance demands a time finer than the
      // frame index.
      EXPECT_NEAR(all[i].time, times[i], 0.004) << "click " << i;
      exact += all[i].index == expected[i] ? 1 : 0;
    }
    EXPECT_GE(exact, 20) << "most clicks should land on their very frame";
  }
}

TEST(OnsetAnalyzer, KickShowsInLowAndHiHatInHigh) {
  const int rate = 44100;
  AudioClip clip = Silence(rate, 1, 8.0);
  Noise noise;
  std::vector<int> kicks, hats;
  for (int k = 0; k < 7; ++k) {
    const auto kickAt = static_cast<std::int64_t>((0.5 + k) * rate);
    const auto hatAt = static_cast<std::int64_t>((1.0 + k) * rate);
    Mix(clip, kickAt, Kick(rate));
    Mix(clip, hatAt, HiHat(rate, noise));
    // Plain division is enough here: at 44.1 kHz half a second is exactly 15 frames of 1470
    // samples, so the hits fall on frame starts.
    kicks.push_back(static_cast<int>(kickAt / kSamplesPerAnalysisFrame));
    hats.push_back(static_cast<int>(hatAt / kSamplesPerAnalysisFrame));
  }
  const SongAnalysis a = AnalyzeClip(clip);
  const auto& low = a.Band(OnsetType::Low);
  const auto& high = a.Band(OnsetType::High);
  for (int f : kicks) {
    EXPECT_TRUE(HasOnsetNear(low, f, 1)) << "kick at frame " << f;
    EXPECT_FALSE(HasOnsetNear(high, f, 2)) << "kick at frame " << f;
    EXPECT_TRUE(HasOnsetNear(a.Band(OnsetType::All), f, 1));
  }
  for (int f : hats) {
    EXPECT_TRUE(HasOnsetNear(high, f, 1)) << "hat at frame " << f;
    EXPECT_FALSE(HasOnsetNear(low, f, 2)) << "hat at frame " << f;
    EXPECT_TRUE(HasOnsetNear(a.Band(OnsetType::All), f, 1));
  }
  // With the checks above, equal counts rule out stray onsets between the hits.
  EXPECT_EQ(low.size(), kicks.size());
  EXPECT_EQ(high.size(), hats.size());
  // The kick's level sits in the low band, the hat's in the high band.
  EXPECT_GT(a.levels[0][kicks[0] + 1], a.levels[2][kicks[0] + 1] + 20.f);
  // The hat is loudest at its start and has decayed to about a tenth one frame later, so its own
  // frame is read; the kick is read one frame after its start.
  EXPECT_GT(a.levels[2][hats[0]], a.levels[0][hats[0]] + 10.f);
}

TEST(OnsetAnalyzer, StrongestClickOfItsNeighbourhoodRanksFirst) {
  const int rate = 44100;
  AudioClip clip = Silence(rate, 1, 6.0);
  Noise noise;
  for (int k = 0; k < 10; ++k) {
    Mix(clip, static_cast<std::int64_t>((0.5 + 0.5 * k) * rate), Click(rate, k == 5 ? 0.9f : 0.1f, noise));
  }
  const SongAnalysis analysis = AnalyzeClip(clip);
  const auto& all = analysis.Band(OnsetType::All);
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(all[5].rank, 1);
  EXPECT_GT(all[5].strength, all[4].strength);
  // Rank 1 is the strongest, so the two faint clicks on either side of click 5 must stand behind
  // it.
  for (int k : {3, 4, 6, 7}) EXPECT_GE(all[k].rank, 2) << k;
  for (const Onset& o : all) EXPECT_GE(o.rank, 1);
}

TEST(OnsetAnalyzer, SilenceEmptyAndDownmixedClipsBehave) {
  EXPECT_TRUE(AnalyzeClip(AudioClip{}).Band(OnsetType::All).empty());
  const SongAnalysis quiet = AnalyzeClip(Silence(22050, 2, 3.0));
  for (const auto& band : quiet.onsets) EXPECT_TRUE(band.empty());
  // Division rounding up, as a partly filled last frame counts too; here 66150 / 1470 is exactly
  // 45.
  EXPECT_EQ(quiet.totalFrames, (3 * 22050 + 1469) / 1470);

  // The same clicks in mono and in (identical) stereo give the same onsets.
  AudioClip mono = Silence(22050, 1, 4.0), stereo = Silence(22050, 2, 4.0);
  // Two generators, because a shared one would give the clips different noise.
  Noise a, b;
  for (int k = 0; k < 6; ++k) {
    Mix(mono, (1 + k) * 11025, Click(22050, 0.5f, a));
    Mix(stereo, (1 + k) * 11025, Click(22050, 0.5f, b));
  }
  const SongAnalysis monoAnalysis = AnalyzeClip(mono), stereoAnalysis = AnalyzeClip(stereo);
  const auto& monoAll = monoAnalysis.Band(OnsetType::All);
  const auto& stereoAll = stereoAnalysis.Band(OnsetType::All);
  ASSERT_EQ(monoAll.size(), 6u);
  ASSERT_EQ(stereoAll.size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(monoAll[k].index, stereoAll[k].index);
}

// Compares floats exactly, without tolerance, since equal input must give equal bits. Sizes are
// compared before the elements are indexed.
bool SameAnalysis(const SongAnalysis& x, const SongAnalysis& y) {
  for (int b = 0; b < kOnsetBandCount; ++b) {
    if (x.onsets[b].size() != y.onsets[b].size() || x.levels[b] != y.levels[b]) return false;
    for (std::size_t i = 0; i < x.onsets[b].size(); ++i) {
      const Onset& p = x.onsets[b][i];
      const Onset& q = y.onsets[b][i];
      if (p.index != q.index || p.strength != q.strength || p.rank != q.rank || p.time != q.time) return false;
    }
  }
  return x.totalFrames == y.totalFrames && x.grid.beats == y.grid.beats && x.grid.downbeats == y.grid.downbeats &&
         x.grid.tempo == y.grid.tempo && x.grid.confidence == y.grid.confidence;
}

AudioClip Groove(int rate, double seconds) {
  AudioClip clip = Silence(rate, 2, seconds);
  Noise noise;
  for (double t = 0.3; t < seconds - 0.5; t += 0.25) {
    const auto at = static_cast<std::int64_t>(t * rate);
    // One kick a second, then three hats: t = 0.3 gives 1 and a kick, 0.55, 0.8 and 1.05 give 2, 3
    // and 0, and 1.3 gives 1 again. The start at 0.3 keeps t * 4 clear of whole numbers, where
    // rounding could flip the choice.
    Mix(clip, at, static_cast<int>(t * 4) % 4 == 1 ? Kick(rate) : HiHat(rate, noise));
  }
  return clip;
}

TEST(OnsetAnalyzer, SameClipGivesTheSameAnalysisOnAnyThread) {
  const AudioClip clip = Groove(48000, 10.0);
  const SongAnalysis first = AnalyzeClip(clip);
  ASSERT_FALSE(first.Band(OnsetType::All).empty());
  SongAnalysis fromThreads[3];
  std::vector<std::thread> threads;
  // Each thread writes its own array element and shares just the const clip; the results may be
  // read only after the joins.
  for (auto& result : fromThreads) threads.emplace_back([&] { result = AnalyzeClip(clip); });
  for (auto& thread : threads) thread.join();
  for (const auto& result : fromThreads) EXPECT_TRUE(SameAnalysis(first, result));
}

// The game's analyzer analyses off the main thread and hands the result to Tick.
bool TickUntilLoaded(MusicAnalyzer& analyzer) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!analyzer.isLoaded() && std::chrono::steady_clock::now() < deadline) {
    analyzer.Tick(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // False after the time limit, so a stuck analysis fails the caller's ASSERT instead of hanging.
  return analyzer.isLoaded();
}

TEST(SongAnalysisOffTheMainThread, DeliversTheSameResultOnce) {
  auto output = AudioOutput::OpenNull(44100, 512, 2);
  auto clip = std::make_shared<const AudioClip>(Groove(44100, 8.0));
  MusicAnalyzer analyzer(*output);
  int loads = 0;
  // The handler holds a reference to `loads`, which is declared after the analyzer here, but
  // nothing ticks the analyzer once the test body ends.
  analyzer.onSongLoaded.Subscribe([&loads] { ++loads; });
  analyzer.SetAudioClip(clip);
  ASSERT_TRUE(TickUntilLoaded(analyzer));
  // Further ticks after loading would reveal a result announced twice.
  for (int i = 0; i < 5; ++i) analyzer.Tick(0);
  EXPECT_EQ(loads, 1);
  ASSERT_NE(analyzer.analysis(), nullptr);
  EXPECT_TRUE(SameAnalysis(*analyzer.analysis(), AnalyzeClip(*clip)));
}

TEST(SongAnalysisOffTheMainThread, ANewSongReplacesTheOneStillBeingAnalysed) {
  auto output = AudioOutput::OpenNull(44100, 512, 2);
  auto longClip = std::make_shared<const AudioClip>(Groove(44100, 240.0));
  auto shortClip = std::make_shared<const AudioClip>(Groove(44100, 3.0));
  auto analyzer = std::make_unique<MusicAnalyzer>(*output);
  int loads = 0;
  analyzer->onSongLoaded.Subscribe([&loads] { ++loads; });
  analyzer->SetAudioClip(longClip);
  analyzer->Tick(0);
  analyzer->SetAudioClip(shortClip);
  ASSERT_TRUE(TickUntilLoaded(*analyzer));
  for (int i = 0; i < 5; ++i) analyzer->Tick(0);
  EXPECT_EQ(loads, 1);
  // The length tells the songs apart: 3 s are 90 frames, 240 s are 7200. With `loads` at 1, the
  // replaced song was never announced.
  EXPECT_EQ(analyzer->analysis()->totalFrames, shortClip->TotalAnalysisFrames());

  // Leaving during an analysis stops it rather than leaving a thread behind.
  analyzer->SetAudioClip(longClip);
  analyzer->Tick(0);
  analyzer.reset();
}

}  // namespace
}  // namespace vt
