// The simulated opponents: the record-driven one's long combo, forced and
// random misses and perfect rate, kept in valid windows for any record, and
// the fixed-strength one's table.
#include <gtest/gtest.h>

#include "support/ScriptedDraws.h"
#include "data/NameLibrary.h"
#include "ingame/versus/EnemyAI.h"
#include "ingame/versus/EnemyInfo.h"
#include "ingame/versus/OpponentRace.h"

namespace vt {
namespace {

std::shared_ptr<const SongExperienceData> Record(int total, int best, int miss = 0, int perfect = 0) {
  return std::make_shared<const SongExperienceData>(1, 0, total, best, miss, perfect, 0);
}

TEST(NearestEvenTest, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {42.5, 42}, {10.4, 10}, {10.6, 11}};
  for (auto [x, want] : cases) EXPECT_EQ(NearestEven(x), want) << x;
}

TEST(EnemyAITest, TheLongComboLiesBetweenTwoForcedMisses) {
  struct Case {
    int total, best;
    bool win;
  };
  const Case cases[] = {{300, 100, true}, {300, 100, false}, {60, 40, true}, {40, 38, true}, {500, 12, false}};
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << c.total << "/" << c.best << " win " << c.win << " seed " << seed);
      SeededRandom random(seed);
      EnemyAI ai(c.win, Record(c.total, c.best, 5), "unused", random);
      const int s = ai.idStartCombo, b = ai.breakCombo;
      for (int n = 1; n <= c.total; ++n) {
        const bool miss = ai.IsMiss(0);
        if (n == s || n == s + b) {
          EXPECT_TRUE(miss) << "node " << n;
        } else if (n > s && n < s + b) {
          EXPECT_FALSE(miss) << "node " << n;
        }
      }
      EXPECT_TRUE(ai.isMissStartCombo);
      EXPECT_TRUE(ai.isMissEndCombo);
    }
  }
}

TEST(EnemyAITest, BreakComboWindowsForABestComboOf100) {
  struct Case {
    bool win;
    int offset;
    int breakCombo;
  };
  // The window's draw at its first and last value.
  const Case cases[] = {{true, 0, 110}, {true, 9, 119}, {false, 0, 85}, {false, 14, 71}};
  for (const Case& c : cases) {
    ScriptedDraws random({c.offset});
    EnemyAI ai(c.win, Record(1000, 100), "", random);
    EXPECT_EQ(ai.breakCombo, c.breakCombo) << "win " << c.win << " offset " << c.offset;
  }
  for (bool win : {true, false}) {
    int lo = 1000, hi = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      SeededRandom random(seed);
      EnemyAI ai(win, Record(1000, 100), "", random);
      lo = std::min(lo, ai.breakCombo);
      hi = std::max(hi, ai.breakCombo);
      EXPECT_GE(ai.idStartCombo, EnemyAI::kEarliestStart);
      EXPECT_LT(ai.idStartCombo, 1000 - ai.breakCombo - 1);
    }
    EXPECT_EQ(lo, win ? 110 : 71);
    EXPECT_EQ(hi, win ? 119 : 85);
  }
}

// Tiny charts, tiny and full-combo records: every window stays valid, the
// long combo fits the chart with both its misses, and a whole play runs.
TEST(EnemyAITest, WindowsStayValidForAnyRecord) {
  for (int total = 0; total <= 40; ++total) {
    for (int best = 0; best <= total + 3; best += 1) {
      for (bool win : {true, false}) {
        SCOPED_TRACE(testing::Message() << "total " << total << " best " << best << " win " << win);
        SeededRandom random(static_cast<std::uint64_t>(total * 100 + best));
        EnemyAI ai(win, Record(total, best, total / 3, total / 2), "", random);
        EXPECT_GE(ai.breakCombo, 1);
        EXPECT_GE(ai.idStartCombo, 1);
        if (total >= 7) {
          EXPECT_GE(ai.idStartCombo, EnemyAI::kEarliestStart);
          EXPECT_LE(ai.idStartCombo + ai.breakCombo, total - 2);
        }
        int misses = 0;
        for (int n = 0; n < total; ++n) misses += ai.IsMiss(0);
        EXPECT_LE(misses, total);
        const int perfect = ai.PerfectPercent();
        EXPECT_GE(perfect, 0);
        EXPECT_LE(perfect, EnemyAI::kPerfectCap);
      }
    }
  }
}

TEST(EnemyAITest, MissChanceByRecord) {
  struct Case {
    const char* name;
    bool win;
    int total, best, miss;
    float factor;  // the loser's random factor
    float chance;
  };
  const Case cases[] = {
      {"winner, short combos", true, 200, 100, 0, 1, 1.0f},
      {"winner capped", true, 300, 100, 0, 1, 1.2f},
      {"winner with no best combo", true, 300, 0, 0, 1, 1.2f},
      {"winner with no nodes", true, 0, 0, 0, 1, 1.2f},
      {"loser without misses takes the floor", false, 100, 50, 0, 1, 1.8f},
      {"loser between the bounds", false, 100, 50, 2, 1.2f, 2.376f},
      {"loser capped", false, 100, 50, 10, 1, 4.0f},
      {"loser with no nodes takes the cap", false, 0, 0, 0, 1, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDraws random({}, {c.factor});
    EnemyAI ai(c.win, Record(c.total, c.best, c.miss), "", random);
    EXPECT_NEAR(ai.MissChance(), c.chance, 1e-4);
  }
}

TEST(EnemyAITest, PastTheLongComboMissesFollowTheChance) {
  // A winner on a record with long combos misses at its 1.2 cap: a draw
  // below it misses, one at it hits.
  for (auto [draw, miss] : {std::pair{1.19f, true}, std::pair{1.2f, false}}) {
    ScriptedDraws random({}, {draw});  // the constructor draws no reals
    EnemyAI ai(true, Record(300, 100), "", random);
    ai.currIDNode = ai.idStartCombo + ai.breakCombo;
    ai.isMissStartCombo = ai.isMissEndCombo = true;
    EXPECT_EQ(ai.IsMiss(0), miss) << draw;
  }
}

TEST(EnemyAITest, PerfectPercentScalesAndIsCapped) {
  struct Case {
    bool win;
    int total, perfect;
    float factor;
    int want;
  };
  const Case cases[] = {
      {true, 100, 50, 1.1f, 55},   {true, 100, 50, 1.3f, 65},  {false, 100, 50, 0.85f, 42},  // 42.5 to even
      {false, 100, 50, 1.0f, 50},  {true, 100, 100, 1.1f, 93}, {false, 100, 100, 1.0f, 93},
      {true, 200, 150, 1.3f, 93},  {true, 0, 0, 1.2f, 0},
  };
  for (const Case& c : cases) {
    ScriptedDraws random({}, {c.factor});
    EnemyAI ai(c.win, Record(c.total, c.total / 2, 0, c.perfect), "", random);
    EXPECT_EQ(ai.PerfectPercent(), c.want) << c.perfect << "/" << c.total << " x" << c.factor;
  }
}

TEST(EnemyAITest, CarriesTheCurrentOpponentName) {
  NameLibrary::BotName = "Wren";
  SeededRandom random(3);
  EnemyAI ai(true, Record(100, 50), "ignored", random);
  EXPECT_EQ(ai.Name, "Wren");
  EXPECT_TRUE(ai.Icon.empty());
}

TEST(EnemyInfoTest, RatesByModeLevelAndOpponentLevel) {
  struct Case {
    int modelevel;
    int level;
    float miss;
    int perfect;
  };
  const Case cases[] = {
      {1, 0, 2.0f, 50}, {1, 1, 0.1f, 70}, {1, 2, 0.05f, 90}, {1, 3, 4.0f, 30},
      {2, 0, 10.0f, 40}, {2, 1, 2.5f, 65}, {2, 2, 0.5f, 85}, {2, 7, 4.0f, 30},
      {3, 0, 30.0f, 35}, {3, 1, 7.0f, 60}, {3, 2, 5.0f, 80}, {3, -1, 4.0f, 30},
      {0, 0, 4.0f, 40}, {4, 2, 4.0f, 40}, {-3, 9, 4.0f, 40},
  };
  SeededRandom random(1);
  for (const Case& c : cases) {
    EnemyInfo info(c.modelevel, static_cast<EnemyLevel>(c.level), "x", random);
    EXPECT_FLOAT_EQ(info.MissPercent(), c.miss) << c.modelevel << "/" << c.level;
    EXPECT_EQ(info.PerfectPercent(), c.perfect) << c.modelevel << "/" << c.level;
  }
}

TEST(OpponentRaceTest, TalliesEveryNodeAndPlaysFromTheRecordWhenThereIsOne) {
  struct Case {
    std::optional<SongExperienceData> record;
    bool fromRecord;
  };
  const Case cases[] = {
      {SongExperienceData(1, 2, 200, 80, 10, 120, 70), true},
      {std::nullopt, false},
      {SongExperienceData(1, 2, 0, 0, 0, 0, 0), false},  // a record of nothing
  };
  for (const Case& c : cases) {
    OpponentRace race(c.record, 2, true, 1, "Onyx", 9);
    for (int i = 0; i < 200; ++i) race.JudgeNode();
    const OpponentTally& t = race.Tally();
    EXPECT_EQ(race.FromRecord(), c.fromRecord);
    EXPECT_EQ(t.nodes, 200);
    EXPECT_EQ(t.points + t.misses, 200);
    EXPECT_EQ(t.perfect + t.great, t.points);
    EXPECT_LE(t.maxCombo, t.points);
    EXPECT_GT(t.misses, 0) << "at least the long combo's two forced misses, or the table's rate";
  }
}

TEST(OpponentRaceTest, TheSameSeedRacesAlike) {
  auto run = [](std::uint64_t seed) {
    OpponentRace race(SongExperienceData(1, 0, 150, 60, 9, 80, 50), 0, false, 0, "a", seed);
    for (int i = 0; i < 150; ++i) race.JudgeNode();
    return std::tuple{race.Tally().points, race.Tally().maxCombo, race.Tally().perfect};
  };
  EXPECT_EQ(run(5), run(5));
}

}  // namespace
}  // namespace vt
