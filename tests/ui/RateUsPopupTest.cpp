// The rate-us popup: the stars it fills, the analytics event after the wait,
// the store page and the rated flag for 4 and 5 stars, a store page that will
// not open, taps during the wait, a popup closed mid-wait, and its keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefsKey.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/GameObject.h"
#include "ui/RateUsUiPanel2.h"
#include "ui/UiPrefabs.h"
#include "ui/UiRoot.h"
#include "ui/UiWidgets.h"
#include "UiWorld.h"

namespace vt {
namespace {

// Plays taps, keys and waits against one popup whose store page is replaced by two callbacks that
// record what they were asked to do. SetUp wires those callbacks before it turns the popup on. A
// test then picks stars, lets about a second of frames pass and compares the logged events, the
// page requests, the alerts and the stored flag. One log capture serves the whole test, so the
// test that rates in a loop moves mark forward before each round.
class RateUsPopupTest : public testing::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    Build([&] {
      UiRoot* canvas = ui_prefabs::Canvas("Canvas");
      panel = ui_prefabs::RateUs(canvas->gameObject());
    });
    panel->storePagePrefix = "https://store.test/app?id=";
    panel->applicationId = "com.vantorel.game";
    // Records the request even when it returns false, so opened counts attempts and not pages that
    // opened.
    panel->storePage.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return storeOpens;
    };
    panel->storePage.showAlert = [this](const std::string& text) { alerts.push_back(text); };
    panel->gameObject()->SetActive(true);
    Tick();
  }
  // A star is filled when its text is sprActive's glyph; each comparison adds 0 or 1.
  int Filled() const {
    int n = 0;
    for (UiText* star : panel->images) n += star->text == panel->sprActive.glyph;
    return n;
  }
  std::vector<std::string> RateEvents() const {
    std::vector<std::string> out;
    const auto entries = log.Entries();
    for (std::size_t i = mark; i < entries.size(); ++i)
      if (entries[i].line.starts_with("USER_RATE_")) out.push_back(entries[i].line);
    return out;
  }
  bool Rated() const { return PlayerPrefs::GetInt(PrefsKey::PLAYER_RATE_GAME, 0) == 1; }
  // Sixty frames make a second, and a fraction of a frame is cut off. Wait(0.9) is 54 frames and a
  // further Wait(0.2) is 12, so the pair stops at 54 and then 66, on either side of the one-second
  // mark.
  void Wait(double seconds) { Tick(static_cast<int>(seconds * 60)); }

  ScopedLogCapture log;
  std::size_t mark = 0;  // log entries before this one are not counted
  RateUsUiPanel2* panel = nullptr;
  bool storeOpens = true;
  std::vector<std::string> opened;
  std::vector<std::string> alerts;
};

TEST_F(RateUsPopupTest, EachStarCountFillsItsStarsWaitsASecondThenLogsAndCloses) {
  struct Case {
    int stars;
    bool opensStore;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.stars);
    // The stored flag outlives a round: without this reset the 1 left by the 4-star case would
    // hide a missing write in the 5-star one.
    PlayerPrefs::SetInt(PrefsKey::PLAYER_RATE_GAME, 0);
    opened.clear();
    mark = log.Entries().size();
    panel->gameObject()->SetActive(true);
    Tick();
    EXPECT_EQ(Filled(), 0) << "every opening starts with empty stars";
    // Stars count from 1 and images from 0, so 4 stars means images[3]. The tap goes to the parent
    // of the star's text.
    TapOn(panel->images[c.stars - 1]->gameObject()->parent());
    EXPECT_EQ(Filled(), c.stars);
    Wait(0.9);
    EXPECT_TRUE(RateEvents().empty()) << "nothing before the second is up";
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    Wait(0.2);
    EXPECT_EQ(RateEvents(), std::vector<std::string>{"USER_RATE_" + std::to_string(c.stars)});
    EXPECT_EQ(opened.size(), c.opensStore ? 1u : 0u);
    if (c.opensStore) {
      EXPECT_EQ(opened[0], "https://store.test/app?id=com.vantorel.game");
    }
    EXPECT_EQ(Rated(), c.opensStore) << "only a rating that opened the store page counts";
    EXPECT_FALSE(panel->gameObject()->activeSelf());
  }
  EXPECT_TRUE(alerts.empty());
}

TEST_F(RateUsPopupTest, AStorePageThatDoesNotOpenShowsAnAlertAndLeavesThePlayerUnrated) {
  storeOpens = false;
  TapOn(panel->images[3]->gameObject()->parent());
  Wait(1.2);
  EXPECT_EQ(RateEvents(), std::vector<std::string>{"USER_RATE_4"});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_FALSE(Rated()) << "the prompt may come again";
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("could not be opened"), std::string::npos) << alerts[0];
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(RateUsPopupTest, TapsDuringTheWaitAreIgnored) {
  TapOn(panel->images[4]->gameObject()->parent());
  Wait(0.3);
  TapOn(panel->images[1]->gameObject()->parent());
  panel->RateNow(3);
  EXPECT_EQ(Filled(), 5) << "the first rating keeps its stars";
  Wait(1.0);
  EXPECT_EQ(RateEvents(), std::vector<std::string>{"USER_RATE_5"});
  EXPECT_EQ(opened.size(), 1u);
  // Had the tap at 0.3 s been queued, its rating would come about 1.3 s after the first tap; this
  // wait runs on to 2.8 s.
  Wait(1.5);
  EXPECT_EQ(RateEvents().size(), 1u) << "no second rating comes later";
}

TEST_F(RateUsPopupTest, APopupClosedDuringTheWaitNeitherLogsNorOpensAfterwards) {
  TapOn(panel->images[4]->gameObject()->parent());
  Wait(0.5);
  panel->gameObject()->SetActive(false);
  // One second passes closed and another open again, which catches both a timer that keeps running
  // in a hidden popup and one that resumes on opening.
  Wait(1.0);
  panel->gameObject()->SetActive(true);
  Wait(1.0);
  EXPECT_TRUE(RateEvents().empty());
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Rated());
  EXPECT_EQ(Filled(), 0) << "opened again, it starts afresh";
  TapOn(panel->images[1]->gameObject()->parent());
  Wait(1.1);
  EXPECT_EQ(RateEvents(), std::vector<std::string>{"USER_RATE_2"}) << "and rates again";
}

TEST_F(RateUsPopupTest, ArrowsChooseTheStarsEnterRatesAndEscapeClosesUnrated) {
  Key(vt::Key::Enter);
  EXPECT_FALSE(panel->isRating()) << "Enter with no stars chosen does nothing";
  // Five presses go from no stars to 5, and Left takes one off, leaving 4.
  for (int i = 0; i < 5; ++i) Key(vt::Key::Right);
  Key(vt::Key::Left);
  EXPECT_EQ(Filled(), 4);
  Key(vt::Key::Enter);
  Wait(1.1);
  EXPECT_EQ(RateEvents(), std::vector<std::string>{"USER_RATE_4"});
  EXPECT_TRUE(Rated());

  panel->gameObject()->SetActive(true);
  Tick();
  // A star is chosen first so that Escape has a choice to discard; the event count staying at 1
  // shows that it was not rated.
  Key(vt::Key::Right);
  Key(vt::Key::Escape);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  Wait(1.1);
  EXPECT_EQ(RateEvents().size(), 1u);
}

}  // namespace
}  // namespace vt
