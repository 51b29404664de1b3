// The level builder on hand-built onset pools and grids: density by level,
// on-beat nodes, rests, repeated phrases, tempo changes, frames and lanes.
#include "music/LevelBuilder.h"
#include "music/LanePlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ingame/PlayableLevel.h"
#include "music/LevelCandidates.h"
#include "music/LevelFigures.h"
#include "music/LevelSongs.h"

namespace vt {
namespace {

using testing::LevelSong;
using testing::SteadyBeatWithFills;

constexpr int kLanes = 7;

std::vector<double> Times(const Level& level) {
  std::vector<double> out;
  for (const LevelNode& n : level.nodes) out.push_back(n.onset.time);
  return out;
}

// The start belongs to the range and the end does not, so a node on a shared border is counted
// once.
int CountBetween(const Level& level, double from, double to) {
  return static_cast<int>(std::count_if(level.nodes.begin(), level.nodes.end(), [&](const LevelNode& n) {
    return n.onset.time >= from && n.onset.time < to;
  }));
}

// Compares neighbours only, so it relies on the nodes being in time order. With fewer than two
// nodes it returns 1e9, which passes any minimum.
double MinSpacing(const Level& level) {
  double best = 1e9;
  for (std::size_t i = 1; i < level.nodes.size(); ++i)
    best = std::min(best, level.nodes[i].onset.time - level.nodes[i - 1].onset.time);
  return best;
}

TEST(LevelBuilderTest, SteadyBeatWithFillsRisesByLevelAndKeepsEasyOnTheBeat) {
  for (bool withGrid : {true, false}) {
    SCOPED_TRACE(withGrid ? "with the analysis's grid" : "without a grid");
    const SongAnalysis song = SteadyBeatWithFills(90, withGrid);
    std::vector<std::size_t> counts;
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      const Level built = BuildLevel(song, level);
      counts.push_back(built.nodes.size());
      // The small allowance is for rounding in the times, not for closer nodes.
      EXPECT_GE(MinSpacing(built), RulesForLevel(level).minSpacing - 1e-6);
      EXPECT_TRUE(std::is_sorted(built.nodes.begin(), built.nodes.end(),
                                 [](auto& a, auto& b) { return a.onset.index < b.onset.index; }));
      for (const LevelNode& n : built.nodes) EXPECT_GE(n.onset.index, kFirstLevelFrame);
    }
    for (std::size_t level = 1; level < 4; ++level) EXPECT_LT(counts[level - 1], counts[level]);
    // Beyond rising at each step, Legend has to hold more than twice the nodes of Easy.
    EXPECT_LT(counts[0] * 2, counts[3]);

    // Every Easy node is a kick: on a beat of the song (3 s, 3.5 s, ...).
    for (double t : Times(BuildLevel(song, 0))) {
      // Beats since the first kick: 4.5 s gives 3, a whole number, while an eighth at 4.75 s gives
      // 3.5 and fails.
      const double beats = (t - 3.0) / 0.5;
      EXPECT_NEAR(beats, std::round(beats), 1e-6) << "Easy node off the beat at " << t;
    }
    // Legend takes the fills' sixteenths too, which no lower level has room for.
    const Level legend = BuildLevel(song, 3);
    const auto offEighth = std::count_if(legend.nodes.begin(), legend.nodes.end(), [](const LevelNode& n) {
      // The same measure in eighths: a sixteenth at 3.125 s gives 0.5, so it lies between two
      // eighths and is counted.
      const double eighths = (n.onset.time - 3.0) / 0.25;
      return std::abs(eighths - std::round(eighths)) > 1e-6;
    });
    EXPECT_GT(offEighth, 0);
  }
}

// Each level has about kLevelRise times the nodes of the one below it on a
// busy song, where no level's floor holds it up.
TEST(LevelBuilderTest, EachLevelRisesByTheStatedFactor) {
  // Sixteenths at 120 a minute, strong on the beats; which of the others
  // sound, and how loud, changes from bar to bar so that no bar repeats.
  LevelSong song(90);
  // A fixed seed and a small generator of its own give the same song on every run. The unsigned
  // arithmetic wraps by definition, and the shift drops the low bits, which repeat soonest in such
  // a generator.
  std::uint32_t state = 12345;
  auto next = [&state] { return (state = state * 1664525u + 1013904223u) >> 8; };
  for (double t = 3.0; t < 89.0; t += 0.125) {
    const bool beat = std::fmod(t - 3.0, 0.5) < 0.01;
    // Beats always sound and draw no number. Of the other sixteenths about three in four sound,
    // with strengths from 0.8 to 2.45, so none is as strong as a beat at 3.
    if (beat || next() % 4 != 0) song.Hit(t, beat ? 3.f : 0.8f + static_cast<float>(next() % 100) / 60.f);
  }
  song.Grid(3.0, 89.0, 0.5);
  const SongAnalysis analysis = song.Build();
  std::vector<double> density;
  for (int level = 0; level < 4; ++level) density.push_back(LevelDensity(BuildLevel(analysis, level)));
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level) + " to " + std::to_string(level + 1));
    // Checked as a ratio between neighbouring levels, so the song's own density cancels out.
    EXPECT_NEAR(density[level + 1] / density[level], kLevelRise, 0.15);
  }
}

TEST(LevelBuilderTest, AQuietPartBetweenLoudPartsIsARest) {
  for (bool withGrid : {true, false}) {
    SCOPED_TRACE(withGrid ? "with a grid" : "without a grid");
    LevelSong song(90);
    // The second call lowers the stretch from 35 to 55 s by 24 dB. The hits there are weaker too,
    // but they do not stop, so the rest has to come from the builder.
    song.Loudness(0, 90, -10.f).Loudness(35, 55, -34.f);
    for (double t = 3.0; t < 89; t += 0.5) {
      const bool quiet = t >= 35 && t < 55;
      song.Hit(t, quiet ? 0.6f : 2.f).Hit(t + 0.25, quiet ? 0.3f : 1.f);
    }
    if (withGrid) song.Grid(3.0, 90, 0.5);
    const SongAnalysis analysis = song.Build();
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      const Level built = BuildLevel(analysis, level);
      // Rates per second, because the two windows differ in length. The quiet window keeps 2 s
      // away from both edges, so that nodes at the change of loudness do not count.
      const double loudRate = CountBetween(built, 5, 35) / 30.0;
      const double quietRate = CountBetween(built, 37, 53) / 16.0;
      EXPECT_GT(loudRate, 0.5);
      EXPECT_LT(quietRate, 0.5 * loudRate);
      // The two lower levels must leave the quiet part empty, which makes a rest at least as long
      // as the 16 s window. The upper two may keep a few nodes.
      if (level < 2) {
        EXPECT_EQ(CountBetween(built, 37, 53), 0);
        EXPECT_GE(MeasureLevel(built, {}).longestRest, 16.0);
      }
    }
  }
}

// Four bars that differ from each other, played twice, then four other bars.
SongAnalysis RepeatedPhrase(bool withGrid) {
  LevelSong song(60);
  const double bar = 2.0, start = 4.0;
  const std::vector<std::vector<double>> phrase = {
      {0, 0.5, 1.0, 1.5, 1.75}, {0, 0.75, 1.0, 1.25}, {0, 0.5, 0.75, 1.5}, {0, 0.25, 1.0, 1.25, 1.5, 1.75}};
  for (int pass = 0; pass < 2; ++pass)
    for (int b = 0; b < 4; ++b)
      for (std::size_t i = 0; i < phrase[static_cast<std::size_t>(b)].size(); ++i) {
        const double at = phrase[static_cast<std::size_t>(b)][i];
        // The second pass starts four bars, or 8 s, after the first: its third bar has a hit at 4
        // + 6 * 2 + 0.75 = 16.75 s, matching 8.75 s. Strengths depend only on the place in the
        // bar, so both passes are equally loud.
        song.Hit(start + (pass * 4 + b) * bar + at, at == 0 ? 3.f : 1.5f + 0.2f * static_cast<float>(i));
      }
  // From 20 s on there is a plain beat with an accent on each bar, unlike any bar of the phrase.
  for (double t = start + 16; t < 58; t += 0.5) song.Hit(t, std::fmod(t, 2.0) < 0.1 ? 2.5f : 1.2f);
  if (withGrid) song.Grid(start, 60, 0.5);
  return song.Build();
}

TEST(LevelBuilderTest, ARepeatedPhraseGetsTheSameNodesAndLanesTwice) {
  for (bool withGrid : {true, false}) {
    SCOPED_TRACE(withGrid ? "with a grid" : "without a grid");
    const SongAnalysis song = RepeatedPhrase(withGrid);
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      const Level built = BuildLevel(song, level);
      // One lane for each node, in the same order, so an index into one serves for the other.
      const std::vector<int> lanes = PlanLevelLanes(built, kLanes);
      std::vector<std::pair<double, int>> first, second;
      for (std::size_t n = 0; n < built.nodes.size(); ++n) {
        const double t = built.nodes[n].onset.time;
        // The limits lie a hundredth early, so that a node on the first beat of a bar falls into
        // its own pass despite rounding. The second pass is moved back 8 s to compare times
        // directly.
        if (t >= 3.99 && t < 11.99) first.emplace_back(t, lanes[n]);
        if (t >= 11.99 && t < 19.99) second.emplace_back(t - 8.0, lanes[n]);
      }
      ASSERT_FALSE(first.empty());
      ASSERT_EQ(first.size(), second.size());
      // Bar by bar, the same lanes, or, where a bar's first lane is out of the
      // level's reach from the lane before it, the bar's lanes moved sideways
      // (or mirrored) as a whole.
      for (int bar = 0; bar < 4; ++bar) {
        SCOPED_TRACE("bar " + std::to_string(bar));
        std::vector<std::size_t> in;
        for (std::size_t i = 0; i < first.size(); ++i)
          if (first[i].first >= 4.0 + 2 * bar - 0.01 && first[i].first < 6.0 + 2 * bar - 0.01) in.push_back(i);
        ASSERT_FALSE(in.empty());
        // A bar moved sideways keeps one difference to its first pass, a mirrored bar keeps one
        // sum. Lanes 2, 3, 5 may return as 3, 4, 6 with difference 1, or as 4, 3, 1 with sum 6.
        const int shift = second[in[0]].second - first[in[0]].second;
        const int mirror = second[in[0]].second + first[in[0]].second;
        bool shifted = true, mirrored = true;
        for (std::size_t i : in) {
          EXPECT_NEAR(first[i].first, second[i].first, 1e-6);
          shifted = shifted && second[i].second - first[i].second == shift;
          mirrored = mirrored && second[i].second + first[i].second == mirror;
        }
        EXPECT_TRUE(shifted || mirrored);
        // The bar begins in its old lane, so there is no move to justify.
        if (shift == 0) continue;
        // Back to the song's own time, to find the bar's first node among all the nodes.
        const double at = second[in[0]].first + 8.0;
        const std::size_t entry = static_cast<std::size_t>(
            std::find_if(built.nodes.begin(), built.nodes.end(),
                         [at](const LevelNode& n) { return n.onset.time >= at - 1e-6; }) -
            built.nodes.begin());
        // There must be a node before the bar, or the index below would wrap around.
        ASSERT_GT(entry, 0u);
        const double gap = built.nodes[entry].onset.time - built.nodes[entry - 1].onset.time;
        // The move is allowed only if going from the lane before the bar to the bar's old first
        // lane would exceed the reach for that gap in time.
        EXPECT_GT(std::abs(first[in[0]].second - lanes[entry - 1]), AllowedMove(TravelBudgetForLevel(level), gap))
            << "moved though its own lanes were within reach";
      }
      EXPECT_GT(MeasureLevel(built, lanes).repeatedBarShare, 0.2);
    }
  }
}

TEST(LevelBuilderTest, AfterATempoChangeNodesFollowTheNewBeat) {
  LevelSong song(70);
  // 120 a minute up to 33 s, then 90: a strong hit on each beat, a weaker
  // one a third of a beat later.
  std::vector<double> beats;
  // The first run stops short of 33 s, so that the beat there is added once, by the second run.
  for (double t = 3.0; t < 33.0 - 1e-9; t += 0.5) beats.push_back(t);
  for (double t = 33.0; t < 69.0; t += 60.0 / 90) beats.push_back(t);
  // The weaker hits are the temptation: a node on one would lie 0.17 s from its beat, far beyond
  // the tolerance below.
  for (double b : beats) song.Hit(b, 2.f).Hit(b + 0.17, 1.4f);
  song.Grid(3.0, 33.0, 0.5).Grid(33.0, 69.0, 60.0 / 90);
  const SongAnalysis analysis = song.Build();
  for (int level = 0; level < 2; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Level built = BuildLevel(analysis, level);
    // Makes sure the new tempo has nodes at all, since the check below would pass on an empty
    // stretch.
    EXPECT_GT(CountBetween(built, 34, 69), 20);
    for (double t : Times(built)) EXPECT_LE(DistanceToNearest(beats, t), 1e-6) << "node off the beat at " << t;
  }
}

TEST(LevelBuilderTest, ANodeReachesThePlayerOnTheFrameNearestItsAttack) {
  struct Case {
    int sampleRate;
    double framesIn;  // the attack, in frames from the start
    int frame;
  };
  // Pairs on either side of the half frame: 150.45 goes down to 150, 150.55 up to 151.
  const Case cases[] = {{44100, 200.0, 200}, {44100, 200.3, 200}, {44100, 200.7, 201},
                        {48000, 300.6, 301}, {22050, 150.45, 150}, {22050, 150.55, 151}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sampleRate) + " Hz, " + std::to_string(c.framesIn) + " frames in");
    LevelSong song(30, c.sampleRate);
    const double time = c.framesIn * kSamplesPerAnalysisFrame / c.sampleRate;
    SongAnalysis analysis = song.Hit(time, 3.f).Build();
    // For 200.7 the reported index is 200 but 201 is expected, so the builder has to work from the
    // time and not from this index.
    analysis.onsets[static_cast<int>(OnsetType::All)][0].index = static_cast<int>(c.framesIn);  // as reported, rounded down
    const Level built = BuildLevel(analysis, 3);
    ASSERT_EQ(built.nodes.size(), 1u);
    EXPECT_EQ(built.nodes[0].onset.index, c.frame);
    // Only the frame is rounded; the exact time of the attack is kept.
    EXPECT_DOUBLE_EQ(built.nodes[0].onset.time, time);
  }
}

TEST(LevelBuilderTest, TheSameAnalysisAndLevelGiveTheSameNodesAndLanes) {
  const SongAnalysis song = SteadyBeatWithFills(60, false);
  for (int level = 0; level < 4; ++level) {
    // Built twice from one unchanged song, so a difference could only come from chance or from
    // state kept between calls.
    const SongAnalysis a = PlayableAnalysis(song, level, kLanes);
    const SongAnalysis b = PlayableAnalysis(song, level, kLanes);
    const auto& x = a.Band(OnsetType::All);
    const auto& y = b.Band(OnsetType::All);
    ASSERT_EQ(x.size(), y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
      EXPECT_EQ(x[i].index, y[i].index);
      EXPECT_EQ(x[i].lane, y[i].lane);
    }
  }
}

TEST(LevelBuilderTest, NoLevelNodeDoublesAChartNode) {
  const SongAnalysis song = SteadyBeatWithFills(60);
  std::vector<double> chart;
  // Chart nodes at 5, 7 and so on up to 53 s, all of them on beats that the level would like to
  // use.
  for (double t = 5.0; t < 55; t += 2.0) chart.push_back(t);
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Level alone = BuildLevel(song, level);
    const Level beside = BuildLevel(song, level, chart);
    // The level's own spacing holds towards the chart as well, so a node may be neither on a chart
    // node nor crowded against it.
    for (double t : Times(beside)) EXPECT_GE(DistanceToNearest(chart, t), RulesForLevel(level).minSpacing - 1e-6);
    // The level gives way to the chart, so some of its nodes must be gone.
    EXPECT_LT(beside.nodes.size(), alone.nodes.size());
  }
}

TEST(LevelBuilderTest, PlayableOnsetsCarryTheirLanesWithinTheRowAndEasyStepsAtMostTwoLanes) {
  const SongAnalysis song = SteadyBeatWithFills(60);
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const SongAnalysis playable = PlayableAnalysis(song, level, kLanes);
    // The nodes stand in the All band alone; left in the other bands, onsets would be there
    // besides the level's.
    for (int band = 0; band < 3; ++band) EXPECT_TRUE(playable.onsets[band].empty());
    const auto& nodes = playable.Band(OnsetType::All);
    ASSERT_FALSE(nodes.empty());
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      EXPECT_GE(nodes[n].lane, 0);
      EXPECT_LT(nodes[n].lane, kLanes);
      // Easy may step from lane 3 to 5 but not to 6. The first node has nothing before it to
      // compare with.
      if (level == 0 && n > 0) {
        EXPECT_LE(std::abs(nodes[n].lane - nodes[n - 1].lane), 2) << "a far jump on Easy at node " << n;
      }
    }
  }
}

TEST(LevelBuilderTest, AnEmptyAnalysisGivesAnEmptyLevel) {
  EXPECT_TRUE(BuildLevel(SongAnalysis{}, 0).nodes.empty());
  // Here the song has a length but no hits, and even the densest level must not invent nodes.
  EXPECT_TRUE(BuildLevel(LevelSong(20).Build(), 3).nodes.empty());
}

}  // namespace
}  // namespace vt
