// The genre bar: the strip table, the nearest-tab rule on a finger lifted
// anywhere, and what each tab lists.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameEventManager.h"
#include "data/DataManager.h"
#include "HomeFixture.h"
#include "ingame/GameManager.h"
#include "platform/engine/Input.h"
#include "ui/AutoSelectGenal.h"
#include "ui/GenalTable.h"
#include "ui/MusicListUI.h"
#include "ui/RectTransform.h"

namespace vt {
namespace {

TEST(GenalTableTest, StripPositionsAndGenresOfEveryTab) {
  struct Row {
    int position;
    float x;
    MusicGenal genal;
  };
  const Row rows[] = {{0, 548, MusicGenal::MyMusic}, {1, 345, MusicGenal::None}, {2, 163, MusicGenal::All},
                      {3, 3, MusicGenal::EDM},       {4, -157, MusicGenal::Pop}, {5, -317, MusicGenal::Piano},
                      {6, -477, MusicGenal::Rock},   {7, -667, MusicGenal::Traditional}};
  for (const Row& r : rows) {
    EXPECT_FLOAT_EQ(GenalStripX(r.position), r.x) << "position " << r.position;
    EXPECT_EQ(GenalOfPosition(r.position), r.genal) << "position " << r.position;
  }
  EXPECT_EQ(GenalOfPosition(8), MusicGenal::None);
  EXPECT_EQ(GenalOfPosition(12), MusicGenal::None);
}

TEST(GenalTableTest, NearestTabFirstWinsATie) {
  const std::vector<float> tabs{-100, 0, 100, 200};
  EXPECT_EQ(NearestGenalTab(tabs, 0), 1);
  EXPECT_EQ(NearestGenalTab(tabs, 149), 2);
  EXPECT_EQ(NearestGenalTab(tabs, 50), 1);  // halfway: the first of the two
  EXPECT_EQ(NearestGenalTab(tabs, -900), 0);
  EXPECT_EQ(NearestGenalTab({}, 0), -1);
}

class GenalBarTest : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    GameEventManager::GenalSelectEvent.AddListener([this](int g) { raised.push_back(g); });
    OpenHome();
    bar = Find<AutoSelectGenal>();
    ASSERT_TRUE(bar);
  }
  void LiftFingerAt(Vec2 p) {
    Input::InjectFingerDown(3, p);
    Step(1);
    Input::InjectFingerUp(3, p);
    Step(1);
  }
  AutoSelectGenal* bar = nullptr;
  std::vector<int> raised;
};

TEST_F(GenalBarTest, FirstSnapListsAllSongsAfterHalfASecond) {
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], static_cast<int>(MusicGenal::All));
  EXPECT_EQ(bar->currId, 2);
  EXPECT_FLOAT_EQ(bar->tfContent->anchoredPosition.x, 163);
  EXPECT_EQ(Find<MusicListUI>()->data.size(), DataManager::GetInstance()->GetListSong().size());
}

TEST_F(GenalBarTest, LiftingAFingerSnapsToTheNearestTabOnce) {
  // Dragged so that tab 5 (Piano) is nearest the marker, but not centred.
  bar->tfContent->anchoredPosition.x = -290;
  LiftFingerAt({20, 700});  // anywhere on the screen
  EXPECT_FLOAT_EQ(bar->tfContent->anchoredPosition.x, -317);
  EXPECT_EQ(GameManager::GetInstance()->idGenalList, 5);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[1], static_cast<int>(MusicGenal::Piano));
  for (SongItemInfo* song : Find<MusicListUI>()->data) EXPECT_EQ(song->genal, MusicGenal::Piano);

  LiftFingerAt({20, 700});
  EXPECT_EQ(raised.size(), 2u) << "no new genre without a move";
}

TEST_F(GenalBarTest, DraggingMovesTheStripInReferenceUnits) {
  // The canvas is laid out for the engine's screen; a drag of 100 units is
  // 100 units whatever the pixels per unit.
  const float pixelsPerUnit = bar->gameObject()->GetComponent<RectTransform>()->scale.x;
  ASSERT_GT(pixelsPerUnit, 0);
  PointerEvent e;
  e.delta = {-100 * pixelsPerUnit, 0};
  const float before = bar->tfContent->anchoredPosition.x;
  bar->OnDrag(e);
  EXPECT_NEAR(bar->tfContent->anchoredPosition.x, before - 100, 1e-3);
  bar->OnFingerUp();
  EXPECT_EQ(bar->currId, 3);  // strip at 63: EDM's tab 60 units off, all songs' 100
  EXPECT_EQ(raised.back(), static_cast<int>(MusicGenal::EDM));
}

TEST_F(GenalBarTest, AClickedTabStaysUnderThePointerAndTheMarkerMovesToIt) {
  struct Step {
    int tab;
    float stripX;  // where the strip is after the click
  };
  // From all songs centred (163): EDM, then popular, stay where they are; the
  // last tab would leave the bar's clear middle, so the strip scrolls just far
  // enough to bring it in; then the first one, likewise.
  const float last = AutoSelectGenal::kClearHalfWidth + GenalStripX(7);
  const float first = -AutoSelectGenal::kClearHalfWidth + GenalStripX(0);
  const Step steps[] = {{3, 163}, {1, 163}, {7, last}, {5, last}, {0, first}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tab);
    bar->OnClickGenal(s.tab);
    LiftFingerAt({20, 700});  // the click's own lift changes nothing
    EXPECT_FLOAT_EQ(bar->tfContent->anchoredPosition.x, s.stripX);
    EXPECT_FLOAT_EQ(bar->tfSelect->anchoredPosition.x, s.stripX - GenalStripX(s.tab)) << "the marker on the tab";
    EXPECT_EQ(bar->currId, s.tab);
    EXPECT_EQ(raised.back(), static_cast<int>(GenalOfPosition(s.tab)));
    EXPECT_LE(std::fabs(bar->tfSelect->anchoredPosition.x), AutoSelectGenal::kClearHalfWidth + 0.01f);
  }
  // A drag and its lift snap the strip as before, the marker back in the middle.
  PointerEvent e;
  e.delta = {0, 0};
  bar->OnDrag(e);
  bar->OnFingerUp();
  EXPECT_FLOAT_EQ(bar->tfSelect->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(bar->tfContent->anchoredPosition.x, GenalStripX(bar->currId));
}

TEST_F(GenalBarTest, EveryTabListsItsSongs) {
  DataManager* dm = DataManager::GetInstance();
  MusicListUI* list = Find<MusicListUI>();
  bar->OnClickGenal(1);
  EXPECT_EQ(list->data, dm->GetPopularSong());
  for (std::size_t i = 1; i < list->data.size(); ++i)
    EXPECT_LE(list->data[i - 1]->pointPopular, list->data[i]->pointPopular);
  for (SongItemInfo* s : list->data) EXPECT_GT(s->pointPopular, 0);
  bar->OnClickGenal(6);
  EXPECT_EQ(list->data, dm->GetListSongByGenal(MusicGenal::Rock));
  bar->OnClickGenal(0);
  EXPECT_TRUE(list->goOwnMusic->activeSelf());
  EXPECT_FALSE(list->songsScroller->gameObject()->activeSelf());
  bar->OnClickGenal(2);
  EXPECT_FALSE(list->goOwnMusic->activeSelf());
  EXPECT_TRUE(list->songsScroller->gameObject()->activeSelf());
}

}  // namespace
}  // namespace vt
