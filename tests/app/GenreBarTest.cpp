// The genre bar: the strip table, the nearest-tab rule on a finger lifted
// anywhere, and what each tab lists.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameEventManager.h"
#include "data/DataManager.h"
#include "HomeFixture.h"
#include "ingame/GameManager.h"
#include "platform/engine/Input.h"
#include "ui/AutoSelectGenre.h"
#include "ui/GenreTable.h"
#include "ui/MusicListUI.h"
#include "ui/RectTransform.h"

namespace vt {
namespace {

TEST(GenreTableTest, StripPositionsAndGenresOfEveryTab) {
  struct Row {
    int position;
    float x;
    MusicGenre genre;
  };
  const Row rows[] = {{0, 548, MusicGenre::MyMusic}, {1, 345, MusicGenre::None}, {2, 163, MusicGenre::All},
                      {3, 3, MusicGenre::EDM},       {4, -157, MusicGenre::Pop}, {5, -317, MusicGenre::Piano},
                      {6, -477, MusicGenre::Rock},   {7, -667, MusicGenre::Traditional}};
  for (const Row& r : rows) {
    EXPECT_FLOAT_EQ(GenreStripX(r.position), r.x) << "position " << r.position;
    EXPECT_EQ(GenreOfPosition(r.position), r.genre) << "position " << r.position;
  }
  EXPECT_EQ(GenreOfPosition(8), MusicGenre::None);
  EXPECT_EQ(GenreOfPosition(12), MusicGenre::None);
}

TEST(GenreTableTest, NearestTabFirstWinsATie) {
  const std::vector<float> tabs{-100, 0, 100, 200};
  EXPECT_EQ(NearestGenreTab(tabs, 0), 1);
  EXPECT_EQ(NearestGenreTab(tabs, 149), 2);
  EXPECT_EQ(NearestGenreTab(tabs, 50), 1);  // halfway: the first of the two
  EXPECT_EQ(NearestGenreTab(tabs, -900), 0);
  EXPECT_EQ(NearestGenreTab({}, 0), -1);
}

class GenreBarTest : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    GameEventManager::GenreSelectEvent.AddListener([this](int g) { raised.push_back(g); });
    OpenHome();
    bar = Find<AutoSelectGenre>();
    ASSERT_TRUE(bar);
  }
  void LiftFingerAt(Vec2 p) {
    Input::InjectFingerDown(3, p);
    Step(1);
    Input::InjectFingerUp(3, p);
    Step(1);
  }
  AutoSelectGenre* bar = nullptr;
  std::vector<int> raised;
};

TEST_F(GenreBarTest, FirstSnapListsAllSongsAfterHalfASecond) {
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], static_cast<int>(MusicGenre::All));
  EXPECT_EQ(bar->currId, 2);
  EXPECT_FLOAT_EQ(bar->tfContent->anchoredPosition.x, 163);
  EXPECT_EQ(Find<MusicListUI>()->data.size(), DataManager::GetInstance()->GetListSong().size());
}

TEST_F(GenreBarTest, LiftingAFingerSnapsToTheNearestTabOnce) {
  // Dragged so that tab 5 (Piano) is nearest the marker, but not centred.
  bar->tfContent->anchoredPosition.x = -290;
  LiftFingerAt({20, 700});  // anywhere on the screen
  EXPECT_FLOAT_EQ(bar->tfContent->anchoredPosition.x, -317);
  EXPECT_EQ(GameManager::GetInstance()->idGenreList, 5);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[1], static_cast<int>(MusicGenre::Piano));
  for (SongItemInfo* song : Find<MusicListUI>()->data) EXPECT_EQ(song->genre, MusicGenre::Piano);

  LiftFingerAt({20, 700});
  EXPECT_EQ(raised.size(), 2u) << "no new genre without a move";
}

TEST_F(GenreBarTest, DraggingMovesTheStripInReferenceUnits) {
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
  EXPECT_EQ(raised.back(), static_cast<int>(MusicGenre::EDM));
}

TEST_F(GenreBarTest, AClickedTabStaysUnderThePointerAndTheMarkerMovesToIt) {
  struct Step {
    int tab;
    float stripX;  // where the strip is after the click
  };
  // From all songs centred (163): EDM, then popular, stay where they are; the
  // last tab would leave the bar's clear middle, so the strip scrolls just far
  // enough to bring it in; then the first one, likewise.
  const float last = AutoSelectGenre::kClearHalfWidth + GenreStripX(7);
  const float first = -AutoSelectGenre::kClearHalfWidth + GenreStripX(0);
  const Step steps[] = {{3, 163}, {1, 163}, {7, last}, {5, last}, {0, first}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tab);
    bar->OnClickGenre(s.tab);
    LiftFingerAt({20, 700});  // the click's own lift changes nothing
    EXPECT_FLOAT_EQ(bar->tfContent->anchoredPosition.x, s.stripX);
    EXPECT_FLOAT_EQ(bar->tfSelect->anchoredPosition.x, s.stripX - GenreStripX(s.tab)) << "the marker on the tab";
    EXPECT_EQ(bar->currId, s.tab);
    EXPECT_EQ(raised.back(), static_cast<int>(GenreOfPosition(s.tab)));
    EXPECT_LE(std::fabs(bar->tfSelect->anchoredPosition.x), AutoSelectGenre::kClearHalfWidth + 0.01f);
  }
  // A drag and its lift snap the strip as before, the marker back in the middle.
  PointerEvent e;
  e.delta = {0, 0};
  bar->OnDrag(e);
  bar->OnFingerUp();
  EXPECT_FLOAT_EQ(bar->tfSelect->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(bar->tfContent->anchoredPosition.x, GenreStripX(bar->currId));
}

TEST_F(GenreBarTest, EveryTabListsItsSongs) {
  DataManager* dm = DataManager::GetInstance();
  MusicListUI* list = Find<MusicListUI>();
  bar->OnClickGenre(1);
  EXPECT_EQ(list->data, dm->GetPopularSong());
  for (std::size_t i = 1; i < list->data.size(); ++i)
    EXPECT_LE(list->data[i - 1]->pointPopular, list->data[i]->pointPopular);
  for (SongItemInfo* s : list->data) EXPECT_GT(s->pointPopular, 0);
  bar->OnClickGenre(6);
  EXPECT_EQ(list->data, dm->GetListSongByGenre(MusicGenre::Rock));
  bar->OnClickGenre(0);
  EXPECT_TRUE(list->goOwnMusic->activeSelf());
  EXPECT_FALSE(list->songsScroller->gameObject()->activeSelf());
  bar->OnClickGenre(2);
  EXPECT_FALSE(list->goOwnMusic->activeSelf());
  EXPECT_TRUE(list->songsScroller->gameObject()->activeSelf());
}

}  // namespace
}  // namespace vt
