// The song map's rating schedule over the finished-song counts 0 to 30, with
// the map opened twice at every count, and its stored prompt count.
#include <gtest/gtest.h>

#include <map>

#include "core/PrefsKey.h"
#include "platform/PlayerPrefs.h"
#include "ui/ManagerUI.h"
#include "ui/MusicMapUIPanel.h"
#include "ui/RatingSchedule.h"
#include "HomeFixture.h"

namespace vt {
namespace {

const std::vector<int> kRequire{3, 8, 13, 18};

TEST(RatingScheduleTest, PromptsOnceInEachEarlyRangeThenAtMultiplesOfThirteen) {
  int count = 0;
  std::map<int, int> prompts;  // finished songs -> prompts over two openings
  for (int n = 0; n <= 30; ++n)
    for (int open = 0; open < 2; ++open) {
      const RatingDecision d = RatingScheduleStep(false, n, count, kRequire);
      count = d.promptCount;
      if (d.prompt) ++prompts[n];
    }
  const std::map<int, int> expected{{3, 1}, {8, 1}, {13, 2}, {26, 2}};
  EXPECT_EQ(prompts, expected);
  EXPECT_EQ(count, 2);
}

TEST(RatingScheduleTest, CasesByStoredCount) {
  struct Case {
    bool rated;
    int n, c;
    bool prompt;
    int stored;
  };
  const Case cases[] = {
      {false, 5, 0, true, 1},    // first range, no prompt yet
      {false, 5, 1, false, 1},   // already prompted in this range
      {false, 9, 0, false, 0},   // skipped the first range: the second wants a count of 1
      {false, 9, 1, true, 2},
      {false, 12, 2, false, 2},
      {false, 13, 2, true, 2},   // multiples of 13 every time
      {false, 39, 0, true, 0},
      {false, 0, 0, false, 0},
      {true, 5, 0, false, 0},    // rated: never again
      {true, 26, 2, false, 2},
  };
  for (const Case& k : cases) {
    const RatingDecision d = RatingScheduleStep(k.rated, k.n, k.c, kRequire);
    EXPECT_EQ(d.prompt, k.prompt) << "n=" << k.n << " c=" << k.c << " rated=" << k.rated;
    EXPECT_EQ(d.promptCount, k.stored) << "n=" << k.n << " c=" << k.c;
  }
}

class SongMapTest : public HomeFixture {};

TEST_F(SongMapTest, ShowingTheMapOpensTheRatingPopupAndStoresTheCount) {
  PlayerPrefs::SetInt(PrefsKey::FINISH_SONG_COUNT, 5);
  OpenHome();
  ManagerUI* ui = ManagerUI::GetInstance();
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->currPanel->gameObject()->name, MusicMapUIPanel::PANEL_NAME);
  ASSERT_TRUE(ui->currPopup) << "the rate popup is in the home scene";
  EXPECT_EQ(ui->currPopup->gameObject()->name, "RateUIPnl");
  EXPECT_TRUE(ui->currPopup->gameObject()->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(MusicMapUIPanel::REWARD_COUNT, 0), 1);
  ui->Back();
  ui->PushPanel(MusicMapUIPanel::PANEL_NAME);
  EXPECT_EQ(PlayerPrefs::GetInt(MusicMapUIPanel::REWARD_COUNT, 0), 1);
  EXPECT_FALSE(MusicMapUIPanel::GetInstance()->RunRatingSchedule());
  PlayerPrefs::SetInt(PrefsKey::FINISH_SONG_COUNT, 26);
  EXPECT_TRUE(MusicMapUIPanel::GetInstance()->RunRatingSchedule());
}

}  // namespace
}  // namespace vt
