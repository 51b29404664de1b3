// The free-gold offer: three rewarded videos a calendar day, each paying
// 150..300 gold, the count starting again on a new date when the popup opens.
#include <gtest/gtest.h>

#include "rewards/RewardWorld.h"
#include "app/scenes/ShopScreens.h"
#include "core/PrefsKey.h"
#include "platform/PlayerPrefs.h"
#include "rewards/GemShopPnl.h"
#include "ui/UiButton.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"

namespace vt::testing {
namespace {

class GemShopTest : public RewardWorld {
 protected:
  void Open(int date) {
    today = date;
    if (!panel) {
      engine->BeginBatch();
      UiRoot* canvas = ui_prefabs::Canvas("Canvas");
      panel = BuildGemShopScreen(canvas->gameObject(), std::make_shared<SeededRandom>(5));
      panel->today = [this] { return today; };
      engine->EndBatch();
    }
    panel->gameObject()->SetActive(true);
    Tick();
  }
  void Close() {
    panel->gameObject()->SetActive(false);
    Tick();
  }
  int Gold() const { return PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0); }
  // Watches one video; returns the gold it paid.
  int Watch() {
    const int before = Gold();
    panel->CashFromVideoReward();
    Tick();
    return Gold() - before;
  }

  GemShopPnl* panel = nullptr;
  int today = 0;
};

TEST_F(GemShopTest, ThreeVideosADayEachPayingBetween150And300) {
  UseAds({AdOutcome::Watched});
  Open(20260131);
  for (int i = 0; i < 3; ++i) {
    const int paid = Watch();
    EXPECT_GE(paid, GemShopPnl::kMinGold);
    EXPECT_LE(paid, GemShopPnl::kMaxGold);
  }
  EXPECT_EQ(panel->VideosLeft(), 0);
  EXPECT_EQ(panel->txtLeft->text, "0 / 3");
  EXPECT_FALSE(panel->btnVideo->interactable);
  const int shows = ads->showCount;
  EXPECT_EQ(Watch(), 0) << "a fourth video is not offered";
  EXPECT_EQ(ads->showCount, shows);
  Close();
  Open(20260131);
  EXPECT_EQ(Watch(), 0) << "reopening on the same date gives nothing more";
}

TEST_F(GemShopTest, ANewCalendarDateStartsTheCountAgainWhenThePopupOpens) {
  struct Case {
    int first, second;
    bool reset;
  };
  // The same day of the month in another month is another day; the last of
  // one month and the first of the next differ too.
  for (const Case& c : {Case{20260131, 20260201, true}, Case{20260101, 20260201, true},
                        Case{20251231, 20260101, true}, Case{20260214, 20260214, false}}) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    TearDown();
    SetUp();
    panel = nullptr;
    UseAds({AdOutcome::Watched});
    Open(c.first);
    for (int i = 0; i < 3; ++i) Watch();
    Close();
    Open(c.second);  // the scene stays loaded; only the popup opens again
    EXPECT_EQ(panel->VideosLeft(), c.reset ? 3 : 0);
    EXPECT_EQ(Watch() > 0, c.reset);
  }
}

TEST_F(GemShopTest, ASkippedVideoPaysNothingAndUsesNoVideo) {
  UseAds({AdOutcome::Skipped});
  Open(20260301);
  EXPECT_EQ(Watch(), 0);
  EXPECT_EQ(panel->VideosLeft(), 3);
  EXPECT_EQ(ads->showCount, 1);
}

TEST_F(GemShopTest, TheSameSeedPaysTheSameAmounts) {
  std::vector<int> runs[2];
  for (auto& paid : runs) {
    TearDown();
    SetUp();
    panel = nullptr;
    UseAds({AdOutcome::Watched});
    Open(20260301);
    for (int i = 0; i < 3; ++i) paid.push_back(Watch());
  }
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace vt::testing
