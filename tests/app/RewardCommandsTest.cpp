// The reward commands on a fresh data dir, run as the built `vantorel`:
// quests lists what the quest screen shows, daily takes today's reward once,
// spin charges its gold, refuses without it and spins the same for a seed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunCommand.h"

namespace vt {
namespace {

class RewardCommandsTest : public ::testing::Test {
 protected:
  test::CommandRun Run(const test::ScopedTempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", dir.path().string()});
    return test::RunApp(args);
  }
  nlohmann::json Json(const test::CommandRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out, nullptr, false);
  }
  test::ScopedTempDir dir_{"vt-reward-cmd"};
};

TEST_F(RewardCommandsTest, QuestsListsEveryQuestHighestTypeFirstWithItsProgress) {
  ASSERT_EQ(Run(dir_, {"prefs", "set", "revivecount", "int", "4"}).exitCode, 0);
  const nlohmann::json quests = Json(Run(dir_, {"quests", "--json"}))["quests"];
  ASSERT_EQ(quests.size(), 14u);
  EXPECT_EQ(quests[0]["title"], "Save a picture of a play");
  bool revive = false;
  for (const auto& q : quests)
    if (q["title"] == "Revive 3 times") {
      revive = true;
      EXPECT_EQ(q["progressText"], "4 / 3");
      EXPECT_TRUE(q["finished"]);
      EXPECT_FALSE(q["collected"]);
    }
  EXPECT_TRUE(revive);
}

TEST_F(RewardCommandsTest, DailyTakesTodaysRewardOnce) {
  const nlohmann::json first = Json(Run(dir_, {"daily", "--collect", "--json"}));
  EXPECT_EQ(first["collected"]["day"], "Day1");
  EXPECT_EQ(first["collected"]["gold"], 100);
  EXPECT_EQ(first["gold"], 100);
  const test::CommandRun again = Run(dir_, {"daily", "--collect", "--json"});
  EXPECT_EQ(again.exitCode, 1);
  const nlohmann::json second = nlohmann::json::parse(again.out, nullptr, false);
  EXPECT_FALSE(second["available"]);
  EXPECT_TRUE(second["collected"].is_null());
  EXPECT_TRUE(second["rewards"][0]["taken"]);
  EXPECT_EQ(second["gold"], 100);
}

TEST_F(RewardCommandsTest, SpinChargesItsGoldAndASeedSpinsTheSame) {
  ASSERT_EQ(Run(dir_, {"prefs", "set", "p_gold", "int", "299"}).exitCode, 0);
  const test::CommandRun poor = Run(dir_, {"spin", "--gold"});
  EXPECT_EQ(poor.exitCode, 1);
  EXPECT_NE(poor.err.find("Not enough Gold"), std::string::npos) << poor.err;
  test::ScopedTempDir other("vt-reward-cmd2");
  nlohmann::json spins[2];
  const test::ScopedTempDir* dirs[2] = {&dir_, &other};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Run(*dirs[i], {"prefs", "set", "p_gold", "int", "300"}).exitCode, 0);
    spins[i] = Json(Run(*dirs[i], {"spin", "--gold", "--seed", "11", "--json"}));
    EXPECT_EQ(spins[i]["gold"], spins[i]["paidGold"]);  // 300 - 300 + the prize
  }
  EXPECT_EQ(spins[0], spins[1]);
  const nlohmann::json video = Json(Run(dir_, {"spin", "--video", "--seed", "11", "--json"}));
  EXPECT_EQ(video["videoSpinsLeft"], 2);
}

}  // namespace
}  // namespace vt
