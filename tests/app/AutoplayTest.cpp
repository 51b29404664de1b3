// The real play end to end with the bot: a perfect bot clears a pass of a
// generated song without a miss, a bot that never aims dies after three hearts,
// and the same seed plays the same game.
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/Autoplay.h"

namespace vt {
namespace {

class AutoplayTest : public AppFixture {
 protected:
  AutoplayResult Play(double skill, int passes, std::uint64_t seed = 5) {
    AutoplayOptions options;
    options.choice.file = song_.string();
    options.choice.level = "easy";
    options.skill = skill;
    options.passes = passes;
    options.seed = seed;
    AutoplayResult result;
    std::string error;
    EXPECT_TRUE(RunAutoplay(options, result, &error)) << error;
    return result;
  }
  void SetUp() override {
    AppFixture::SetUp();
    song_ = WriteSong("beats.wav", 16.0, 0.6);
  }
  std::filesystem::path song_;
};

TEST_F(AutoplayTest, PerfectBotFinishesAPassWithoutAMiss) {
  AutoplayResult result = Play(1.0, 1);
  EXPECT_EQ(result.passes, 1);
  EXPECT_FALSE(result.died);
  EXPECT_GT(result.nodes, 10);
  EXPECT_EQ(result.misses, 0);
  EXPECT_EQ(result.points, result.nodes);
  EXPECT_EQ(result.maxCombo, result.nodes);
  EXPECT_EQ(result.hearts, 3);
}

TEST_F(AutoplayTest, BotThatNeverAimsDiesAfterThreeHearts) {
  AutoplayResult result = Play(0.0, 5);
  EXPECT_TRUE(result.died);
  EXPECT_EQ(result.hearts, 0);
  EXPECT_GE(result.misses, 3);
  EXPECT_EQ(result.points, 0);
}

TEST_F(AutoplayTest, SameSeedSamePlay) {
  EXPECT_EQ(Play(0.6, 1, 11).ToJson(), Play(0.6, 1, 11).ToJson());
}

}  // namespace
}  // namespace vt
