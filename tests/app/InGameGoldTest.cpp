// The real in-game scene puts gold in play: once the combo reaches its step a
// gold object flies in a lane from the lane anchors' depth.
#include <gtest/gtest.h>

#include "ingame/GameManager.h"
#include "ingame/NodeGold.h"
#include "app/HomeFixture.h"

namespace vt {
namespace {

class InGameGoldTest : public HomeFixture {
 protected:
  int GoldInPlay() {
    int count = 0;
    session_->engine().ForEachObject([&count](GameObject& o) {
      if (o.activeInHierarchy() && o.CompareTag(NodeGold::kTag)) ++count;
    });
    return count;
  }
};

TEST_F(InGameGoldTest, AComboOfTwentyBringsAGoldObjectIntoPlay) {
  std::string error;
  ASSERT_TRUE(session_->StartCataloguePlay(1, 0, &error)) << error;
  Step(10);
  ASSERT_EQ(SceneManager::GetActiveScene()->name(), GameManager::INGAME_SCENE);
  EXPECT_EQ(GoldInPlay(), 0);
  GameManager::GetInstance()->Play()->stats.comboStreak = 19;
  Step(2);
  EXPECT_EQ(GoldInPlay(), 0);
  GameManager::GetInstance()->Play()->stats.comboStreak = 20;
  Step(2);
  EXPECT_EQ(GoldInPlay(), 1);
}

}  // namespace
}  // namespace vt
