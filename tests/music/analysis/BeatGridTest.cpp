// The beat and bar grid the analysis tracks: steady, changing, swung and heavy
// songs get their true beats and bars; a song without a pulse gets no grid;
// the check against the strong onsets mends the tracker's usual slips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "music/analysis/BeatGridFit.h"
#include "music/analysis/BeatGridRefine.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "SynthSongs.h"

namespace vt {
namespace {

using namespace synth;

std::vector<double> Beats(double bpm, double from, double to) {
  std::vector<double> beats;
  for (double t = from; t < to - 1e-9; t += 60.0 / bpm) beats.push_back(t);
  return beats;
}

struct Style {
  bool swing = false;   // off-beat eighths at two thirds of the beat
  bool guitar = false;  // palm-muted power chords on every eighth
};

// Kick on 1 and 3, snare on 2 and 4, hi-hat eighths, a bass note and a new
// chord root at every bar: what most pop and rock songs are made of.
AudioClip DrumSong(int rate, const std::vector<double>& beats, Style style) {
  AudioClip clip = Silence(rate, beats.back() + 2.0);
  Noise noise;
  static constexpr double kRoots[] = {82.4, 98.0, 110.0, 73.4};
  for (std::size_t i = 0; i < beats.size(); ++i) {
    const double beat = beats[i];
    const double period = i + 1 < beats.size() ? beats[i + 1] - beat : beats[i] - beats[i - 1];
    const int inBar = static_cast<int>(i % 4);
    const double root = kRoots[(i / 4) % 4];
    if (inBar % 2 == 0) {
      Kick(clip, beat);
    } else {
      Snare(clip, beat, noise);
    }
    const double offBeat = beat + period * (style.swing ? 2.0 / 3.0 : 0.5);
    HiHat(clip, beat, noise);
    HiHat(clip, offBeat, noise, 0.07f);
    if (inBar == 0) Bass(clip, beat, 4 * period, root);
    if (style.guitar) {
      GuitarChord(clip, beat, 0.8 * (offBeat - beat), root);
      GuitarChord(clip, offBeat, 0.8 * (beat + period - offBeat), root, 0.18f);
    }
  }
  return clip;
}

// Share of the true beats in [from, to) with a tracked beat within 50 ms.
double BeatsFound(const BeatGrid& grid, const std::vector<double>& truth, double from, double to) {
  int found = 0, total = 0;
  for (double beat : truth) {
    if (beat < from || beat >= to) continue;
    ++total;
    found += std::any_of(grid.beats.begin(), grid.beats.end(), [&](double b) { return std::abs(b - beat) <= 0.05; });
  }
  return total ? static_cast<double>(found) / total : 0.0;
}

TEST(BeatGrid, FollowsSteadyChangingSwungAndHeavySongs) {
  struct Case {
    std::string name;
    int rate;
    std::vector<double> beats;
    Style style;
    double tempo;  // of the song's main part
  };
  std::vector<double> change = Beats(100, 0.5, 20.5);
  for (double b : Beats(140, change.back() + 60.0 / 100, 42.0)) change.push_back(b);
  const Case cases[] = {
      {"steady rock", 44100, Beats(120, 0.5, 30.0), {}, 120},
      {"steady rock at 22.05 kHz", 22050, Beats(120, 0.5, 30.0), {}, 120},
      {"tempo change 100 to 140", 44100, change, {}, 140},
      {"swing", 44100, Beats(110, 0.5, 30.0), {.swing = true}, 110},
      {"heavy guitars", 44100, Beats(140, 0.5, 30.0), {.guitar = true}, 140},
      {"heavy guitars at 22.05 kHz", 22050, Beats(96, 0.5, 30.0), {.guitar = true}, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SongAnalysis analysis = AnalyzeClip(DrumSong(c.rate, c.beats, c.style));
    const BeatGrid& grid = analysis.grid;
    ASSERT_FALSE(grid.Empty());
    EXPECT_GT(grid.confidence, 0.5f);
    EXPECT_EQ(grid.beatsPerBar, 4);
    EXPECT_TRUE(std::is_sorted(grid.beats.begin(), grid.beats.end()));
    // The tempo of the longer, faster half for the change; the tracker needs a few seconds to settle.
    EXPECT_NEAR(grid.tempo, c.tempo, c.tempo * 0.04);
    if (c.name.starts_with("tempo change")) {
      EXPECT_GE(BeatsFound(grid, c.beats, 4.0, 19.0), 0.9) << "at 100 bpm";
      EXPECT_GE(BeatsFound(grid, c.beats, 25.0, 40.0), 0.9) << "at 140 bpm";
    } else {
      EXPECT_GE(BeatsFound(grid, c.beats, 4.0, c.beats.back() - 1.0), 0.9);
    }
  }
}

TEST(BeatGrid, BarsStartWhereTheChordsChange) {
  const std::vector<double> truth = Beats(120, 0.5, 30.0);
  const BeatGrid grid = AnalyzeClip(DrumSong(44100, truth, {})).grid;
  ASSERT_FALSE(grid.Empty());
  ASSERT_GE(grid.downbeats.size(), 10u);
  EXPECT_TRUE(std::is_sorted(grid.downbeats.begin(), grid.downbeats.end()));
  int onBarStart = 0;
  for (int index : grid.downbeats) {
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(grid.beats.size()));
    const double at = grid.beats[index];
    const auto nearest = std::min_element(truth.begin(), truth.end(), [&](double a, double b) {
      return std::abs(a - at) < std::abs(b - at);
    });
    onBarStart += (nearest - truth.begin()) % 4 == 0;
  }
  EXPECT_GE(onBarStart, static_cast<int>(grid.downbeats.size() * 3 / 4));
}

// The grid beat nearest `at`, or a far time when there is none.
double NearestBeat(const BeatGrid& grid, double at) {
  double best = -1e9;
  for (double b : grid.beats)
    if (std::abs(b - at) < std::abs(best - at)) best = b;
  return best;
}

// A steady song's grid is exact from its first beat to its last: a tempo a
// fraction off, read from beats on the tracker's hops, would drift a beat's
// worth over four minutes.
TEST(BeatGrid, ASteadySongEndsOnItsBeatsAfterFourMinutes) {
  for (const double bpm : {150.0, 143.0}) {
    SCOPED_TRACE(bpm);
    const std::vector<double> truth = Beats(bpm, 0.5, 240.5);
    const BeatGrid grid = AnalyzeClip(DrumSong(44100, truth, {})).grid;
    ASSERT_FALSE(grid.Empty());
    EXPECT_NEAR(grid.tempo, bpm, 0.1);
    for (std::size_t i = truth.size() - 16; i < truth.size(); ++i)
      EXPECT_NEAR(NearestBeat(grid, truth[i]), truth[i], 0.020) << "true beat " << i;
  }
}

// At 190 bpm the tracker settles at half speed; the kicks on 1 and 3 say
// where the beat is, so every grid beat sits on a true one, none between.
TEST(BeatGrid, AFastSongWithKicksOnOneAndThreeGetsThePhaseRight) {
  const std::vector<double> truth = Beats(190, 0.5, 40.0);
  const BeatGrid grid = AnalyzeClip(DrumSong(44100, truth, {})).grid;
  ASSERT_FALSE(grid.Empty());
  int onBeat = 0, counted = 0;
  for (double b : grid.beats) {
    if (b < 4.0 || b > truth.back()) continue;
    ++counted;
    const auto nearest = std::min_element(truth.begin(), truth.end(),
                                          [&](double x, double y) { return std::abs(x - b) < std::abs(y - b); });
    onBeat += std::abs(*nearest - b) <= 0.03;
  }
  ASSERT_GT(counted, 40);
  EXPECT_GE(onBeat, counted * 95 / 100);
  EXPECT_GE(BeatsFound(grid, truth, 4.0, truth.back() - 1.0), 0.45);  // the beats or every other one
}

// Bass and kick on the one, chords on two and three.
AudioClip Waltz(const std::vector<double>& beats) {
  AudioClip clip = Silence(44100, beats.back() + 2.0);
  Noise noise;
  static constexpr double kRoots[] = {98.0, 73.4, 82.4, 110.0};
  for (std::size_t i = 0; i < beats.size(); ++i) {
    const double period = i + 1 < beats.size() ? beats[i + 1] - beats[i] : beats[i] - beats[i - 1];
    const double root = kRoots[(i / 3) % 4];
    HiHat(clip, beats[i], noise, 0.06f);
    if (i % 3 == 0) {
      Kick(clip, beats[i]);
      Bass(clip, beats[i], 3 * period, root);
    } else {
      GuitarChord(clip, beats[i], 0.5 * period, 2 * root, 0.12f);
    }
  }
  return clip;
}

TEST(BeatGrid, AWaltzIsInThreeAndARockSongInFour) {
  const std::vector<double> beats = Beats(138, 0.5, 40.0);
  const BeatGrid waltz = AnalyzeClip(Waltz(beats)).grid;
  ASSERT_FALSE(waltz.Empty());
  EXPECT_EQ(waltz.beatsPerBar, 3);
  EXPECT_NEAR(waltz.tempo, 138, 138 * 0.04);
  const BeatGrid rock = AnalyzeClip(DrumSong(44100, beats, {})).grid;
  ASSERT_FALSE(rock.Empty());
  EXPECT_EQ(rock.beatsPerBar, 4);
}

TEST(BeatGrid, NoPulseGivesNoGrid) {
  AudioClip clip = Silence(44100, 30.0);
  Noise noise(7);
  for (double t = 0.3; t < 29.0; t += 0.12 + 0.5 * (0.5 + 0.5 * noise.Next())) {
    HiHat(clip, t, noise, 0.3f);
    if (noise.Next() > 0.3f) Kick(clip, t + 0.05);
  }
  const BeatGrid grid = AnalyzeClip(clip).grid;
  EXPECT_TRUE(grid.Empty()) << grid.beats.size() << " beats at " << grid.tempo << " bpm, confidence "
                            << grid.confidence;
  EXPECT_EQ(grid.tempo, 0.0);
  EXPECT_TRUE(grid.downbeats.empty());
}

// Onsets of a 120 bpm song: strong on the beats, weaker between them, with
// the bass on the beats.
struct OnsetsOnBeats {
  std::vector<Onset> all, low;
  std::vector<double> beats;
};

OnsetsOnBeats MakeOnsets(float offBeatStrength) {
  OnsetsOnBeats song;
  for (int i = 0; i < 60; ++i) {
    const double beat = 1.0 + 0.5 * i;
    song.beats.push_back(beat);
    song.all.push_back({0, 10.f, 1, beat});
    song.all.push_back({0, offBeatStrength, 1, beat + 0.25});
    song.low.push_back({0, 5.f, 1, beat});
  }
  return song;
}

std::vector<double> Shifted(std::vector<double> beats, double by) {
  for (double& b : beats) b += by;
  return beats;
}

std::vector<double> EveryOther(const std::vector<double>& beats, std::size_t first) {
  std::vector<double> half;
  for (std::size_t i = first; i < beats.size(); i += 2) half.push_back(beats[i]);
  return half;
}

std::vector<double> WithMidpoints(const std::vector<double>& beats) {
  std::vector<double> all;
  for (std::size_t i = 0; i < beats.size(); ++i) {
    all.push_back(beats[i]);
    if (i + 1 < beats.size()) all.push_back(0.5 * (beats[i] + beats[i + 1]));
  }
  return all;
}

TEST(BeatGridFit, MendsTheTrackersSlips) {
  const OnsetsOnBeats weakOffBeats = MakeOnsets(3.f);
  const OnsetsOnBeats evenEighths = MakeOnsets(9.f);
  struct Case {
    const char* name;
    const OnsetsOnBeats& song;
    std::vector<double> tracked;
    std::vector<double> expected;
  };
  // Beats between 2 and 29 s must match; the ends may lose a beat to the mending.
  const Case cases[] = {
      {"right grid stays", weakOffBeats, weakOffBeats.beats, weakOffBeats.beats},
      {"off-beat lock moves half a beat", weakOffBeats, Shifted(weakOffBeats.beats, 0.25), weakOffBeats.beats},
      {"off-beat lock on even eighths: the bass decides", evenEighths, Shifted(evenEighths.beats, 0.25),
       evenEighths.beats},
      {"half tempo with beats as strong between gets them back", evenEighths,
       EveryOther(MakeOnsets(9.f).beats, 0), WithMidpoints(EveryOther(MakeOnsets(9.f).beats, 0))},
      {"double of a fast tempo keeps the strong half", weakOffBeats, WithMidpoints(Shifted(weakOffBeats.beats, 0)),
       weakOffBeats.beats},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case: 240 bpm of beats and off-beats, as a tracker doubling 120 bpm gives.
    std::vector<double> tracked = c.tracked;
    if (std::string(c.name).starts_with("double")) {
      tracked = WithMidpoints(Shifted(c.song.beats, 0));
      std::vector<double> eighths;
      for (double b : c.song.beats) {
        eighths.push_back(b);
        eighths.push_back(b + 0.25);
      }
      tracked = eighths;
    }
    const FittedBeats fitted = FitBeatsToOnsets(tracked, c.song.all, c.song.low);
    EXPECT_GT(fitted.confidence, 0.5f);
    for (double expected : c.expected) {
      if (expected < 2.0 || expected > 29.0) continue;
      EXPECT_TRUE(std::any_of(fitted.beats.begin(), fitted.beats.end(),
                              [&](double b) { return std::abs(b - expected) < 1e-6; }))
          << "no beat at " << expected;
    }
    for (double b : fitted.beats) {
      EXPECT_TRUE(std::any_of(c.expected.begin(), c.expected.end(), [&](double e) { return std::abs(b - e) < 1e-6; }))
          << "stray beat at " << b;
    }
  }
}

TEST(BeatGridFit, OnsetsOffTheGridGiveNoConfidence) {
  std::vector<Onset> onsets;
  Noise noise(3);
  double t = 0.2;
  for (int i = 0; i < 200; ++i, t += 0.1 + 0.4 * (0.5 + 0.5 * noise.Next())) {
    onsets.push_back({0, 5.f + 4.f * noise.Next(), 1, t});
  }
  std::vector<double> grid;
  for (double b = 0.2; b < t; b += 0.5) grid.push_back(b);
  EXPECT_LT(FitBeatsToOnsets(grid, onsets, {}).confidence, 0.3f);
  EXPECT_EQ(FitBeatsToOnsets({1.0, 1.5}, onsets, {}).confidence, 0.f) << "too few beats to judge";
  EXPECT_DOUBLE_EQ(TempoOfBeats({0.0, 0.5, 1.0, 1.6, 2.1}), 120.0);
  EXPECT_EQ(TempoOfBeats({3.0}), 0.0);
}

// Each refined beat's distance to the nearest true beat, the largest.
double WorstMiss(const std::vector<double>& refined, const std::vector<double>& truth) {
  double worst = 0;
  for (double b : refined) {
    double nearest = 1e9;
    for (double t : truth) nearest = std::min(nearest, std::abs(t - b));
    worst = std::max(worst, nearest);
  }
  return worst;
}

TEST(BeatGridRefine, MakesTheGridExactAndPutsItOnTheBeat) {
  constexpr double kPeriod = 0.4012;
  std::vector<double> truth;
  for (int i = 0; i < 300; ++i) truth.push_back(1.0 + kPeriod * i);
  auto onHops = [](std::vector<double> beats) {  // where the tracker's hops put them
    for (double& b : beats) b = std::round(b * 60.0) / 60.0;
    return beats;
  };
  struct Case {
    const char* name;
    double tracked;  // share of a beat the tracked beats lie after the true ones
    double others;   // share of a beat after each beat of the second, weaker onset
    bool kicksOnBeat;
  };
  const Case cases[] = {
      {"tracked on the hops", 0.0, 0.5, true},
      {"on the off-beats, kicks on the beat", 0.5, 0.5, true},
      {"on the swung notes", 2.0 / 3.0, 2.0 / 3.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Onset> all, low;
    for (double t : truth) {
      all.push_back({0, 8.f, 1, t});
      all.push_back({0, c.tracked > 0 ? 10.f : 6.f, 1, t + c.others * kPeriod});
      if (c.kicksOnBeat) low.push_back({0, 5.f, 1, t});
    }
    std::sort(all.begin(), all.end(), [](const Onset& a, const Onset& b) { return a.time < b.time; });
    std::vector<double> tracked = truth;
    for (double& b : tracked) b += c.tracked * kPeriod;
    tracked.pop_back();
    const std::vector<double> refined = RefineBeats(onHops(tracked), all, low);
    ASSERT_GE(refined.size(), 290u);
    EXPECT_LT(WorstMiss(refined, truth), 0.002);
  }
}

}  // namespace
}  // namespace vt
