// Home by keyboard alone: where the focus goes on the song list, in the mode
// picker and in settings, and Escape down to the question whether to quit.
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "app/scenes/CalibrateScene.h"
#include "ui/SettingUIPanel.h"
#include "platform/engine/Input.h"
#include "ui/AlertUIPanel.h"
#include "ui/LayoutCheck.h"
#include "ui/ManagerUI.h"
#include "ui/RectTransform.h"
#include "ui/UiRoot.h"

namespace vt {
namespace {

class HomeKeysTest : public HomeFixture {
 protected:
  void Press(Key k) {
    Input::InjectKeyDown(k);
    Step(1);
    Input::InjectKeyUp(k);
    Step(2);
  }
  // The focused widget's path from the canvas, "" when none.
  std::string Focused() {
    for (UiRoot* root : UiRoot::ActiveRoots())
      if (auto* c = dynamic_cast<Component*>(root->focused())) return UiPath(*c->gameObject(), root->gameObject());
    return "";
  }
};

// Tab reads the header as it is laid out, left to right: the avatar, the
// gold, then DAILY, QUESTS, SPIN, SHOP, RANKING and SETTINGS last.
TEST_F(HomeKeysTest, TabGoesAlongTheHeaderFromLeftToRight) {
  OpenHome();
  std::vector<std::string> header;
  std::vector<float> lefts;
  for (int i = 0; i < 60; ++i) {
    Press(Key::Tab);
    const std::string at = Focused();
    if (at.rfind("MusicInfoUI/", 0) != 0) continue;
    if (!header.empty() && header.front() == at) break;
    header.push_back(at);
    for (UiRoot* root : UiRoot::ActiveRoots())
      if (auto* c = dynamic_cast<Component*>(root->focused()))
        lefts.push_back(c->gameObject()->GetComponent<RectTransform>()->rect.x);
  }
  const std::vector<std::string> icons = {"MusicInfoUI/DailyGift", "MusicInfoUI/Quest",       "MusicInfoUI/Spin",
                                          "MusicInfoUI/Shop",      "MusicInfoUI/Leaderboard", "MusicInfoUI/Settings"};
  ASSERT_GE(header.size(), icons.size());
  EXPECT_EQ(std::vector<std::string>(header.end() - static_cast<long>(icons.size()), header.end()), icons);
  EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end())) << "Tab went back to the left";
}

// CALIBRATE in the settings and Escape there lead back to the settings, not
// to the title.
TEST_F(HomeKeysTest, EscapeFromTheCalibrationGoesBackToTheSettings) {
  OpenHome();
  ManagerUI::GetInstance()->PushPopupPanel("SettingUIPnl");
  Step(30);
  SettingUIPanel* settings = nullptr;
  for (SettingUIPanel* s : FindAll<SettingUIPanel>()) settings = s;
  ASSERT_TRUE(settings);
  settings->CalibrateAudioOffset();
  Step(5);
  ASSERT_EQ(SceneManager::GetActiveScene()->name(), CALIBRATE_SCENE);
  Press(Key::Escape);
  Step(45);
  ASSERT_EQ(SceneManager::GetActiveScene()->name(), HOME_SCENE);
  settings = nullptr;
  for (SettingUIPanel* s : FindAll<SettingUIPanel>()) settings = s;
  EXPECT_TRUE(settings) << "the settings are open again";
  // Only that once: the next home opens as usual.
  ASSERT_TRUE(SceneManager::LoadScene(HOME_SCENE));
  Step(45);
  EXPECT_TRUE(FindAll<SettingUIPanel>().empty());
}

TEST_F(HomeKeysTest, TheSongListGenresAndHeaderAreReachedByArrows) {
  OpenHome();
  struct Step {
    Key key;
    const char* focused;
  };
  const std::string list = "Panels/MusicMapUIPnl/MusicListUI/Songs/Content/ItemSongUI/Card";
  const std::string bar = "Panels/MusicMapUIPnl/AutoSelectGenre/Content/";
  const Step steps[] = {
      {Key::Down, "Panels/MusicMapUIPnl/AutoSelectGenre/Content/Tab2"},  // the genre shown
      {Key::Right, "Panels/MusicMapUIPnl/AutoSelectGenre/Content/Tab3"},  // the next genre, and its songs
      {Key::Left, "Panels/MusicMapUIPnl/AutoSelectGenre/Content/Tab2"},
      {Key::Down, "Panels/MusicMapUIPnl/MusicListUI/Songs/Content/ItemSongUI/Card"},
      {Key::Right, "Panels/MusicMapUIPnl/MusicListUI/Songs/Content/ItemSongUI/Card/Play"},
      {Key::Up, "MusicInfoUI/Shop"},  // the header over the list
      {Key::Right, "MusicInfoUI/Leaderboard"},
      {Key::Right, "MusicInfoUI/Settings"},
      {Key::Right, "MusicInfoUI/Settings"},  // the edge: nothing further
  };
  for (const Step& s : steps) {
    Press(s.key);
    EXPECT_EQ(Focused(), s.focused) << "after key " << static_cast<int>(s.key);
  }
  EXPECT_EQ(ManagerUI::GetInstance()->stackPanels.size(), 2u) << "no key left the song list";
}

TEST_F(HomeKeysTest, DownTheSongsScrollsTheListAndEnterOpensTheModePicker) {
  OpenHome();
  Press(Key::Down);
  Press(Key::Down);
  UiRoot* canvas = UiRoot::ActiveRoots().front();
  UiSelectable* first = canvas->focused();
  for (int i = 0; i < 6; ++i) Press(Key::Down);
  ASSERT_NE(canvas->focused(), first) << "the focus went down the list";
  // The focused card lies inside the list's view: the list scrolled to it.
  auto* card = dynamic_cast<Component*>(canvas->focused())->gameObject()->GetComponent<RectTransform>();
  const Rect view = GameObject::Find("Songs")->GetComponent<RectTransform>()->rect;
  EXPECT_GE(card->rect.y, view.y - 1);
  EXPECT_LE(card->rect.y + card->rect.h, view.y + view.h + 1);
  for (int i = 0; i < 8; ++i) Press(Key::Up);
  Press(Key::Down);  // back on the first song (its file is in the game)
  Press(Key::Right);
  ASSERT_EQ(Focused(), "Panels/MusicMapUIPnl/MusicListUI/Songs/Content/ItemSongUI/Card/Play");
  Press(Key::Enter);
  Step(30);
  // The mode picker: the modes top to bottom, then the practice switch
  // under them, up again to the last mode's versus button, then the
  // practice switch and the close button in turn; Escape closes it and the
  // focus is back on the song.
  const char* modes[] = {"SongSelector/Box/Option0/Play", "SongSelector/Box/Option1/Play",
                         "SongSelector/Box/Option2/Play", "SongSelector/Box/Option3/Play",
                         "SongSelector/Box/Practice/PracticeOff"};
  for (const char* mode : modes) {
    EXPECT_EQ(Focused(), mode);
    Press(Key::Down);
  }
  Press(Key::Up);
  EXPECT_EQ(Focused(), "SongSelector/Box/Option3/Versus");
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "SongSelector/Box/Practice/PracticeOff");
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "SongSelector/Box/Close");
  Press(Key::Escape);
  Step(30);
  EXPECT_EQ(Focused(), "Panels/MusicMapUIPnl/MusicListUI/Songs/Content/ItemSongUI/Card/Play");
}

TEST_F(HomeKeysTest, SettingsByKeysThenEscapeDownToTheQuitQuestion) {
  OpenHome();
  Press(Key::Down);
  Press(Key::Up);
  for (int i = 0; i < 8; ++i) Press(Key::Right);  // along the header to its right end
  ASSERT_EQ(Focused(), "MusicInfoUI/Settings");
  Press(Key::Enter);
  Step(30);
  EXPECT_EQ(Focused(), "SettingUIPnl/PopItem/RowMusic/OnSound");
  Press(Key::Escape);
  Step(30);
  EXPECT_FALSE(GameObject::Find("SettingUIPnl")) << "the popup closed";
  EXPECT_EQ(Focused(), "MusicInfoUI/Settings");
  Press(Key::Escape);  // the song list goes back to the title
  EXPECT_EQ(ManagerUI::GetInstance()->stackPanels.size(), 1u);
  EXPECT_FALSE(AlertUIPanel::GetInstance()->gameObject()->activeSelf());
  Press(Key::Escape);  // on the title: the question
  Step(30);
  ASSERT_TRUE(AlertUIPanel::GetInstance()->gameObject()->activeSelf());
  EXPECT_EQ(Focused(), "AlertUIPanel/PopItem/BtnCancel") << "the safe answer comes first";
  Press(Key::Enter);
  Step(30);
  EXPECT_FALSE(AlertUIPanel::GetInstance()->gameObject()->activeSelf());
  EXPECT_FALSE(Input::quitRequested());
  Press(Key::Escape);
  Step(30);
  Press(Key::Right);
  EXPECT_EQ(Focused(), "AlertUIPanel/PopItem/BtnOK");
  Press(Key::Enter);
  EXPECT_TRUE(Input::quitRequested());
}

TEST_F(HomeKeysTest, TheTitleHasAQuitThatAsksFirst) {
  OpenHome();
  ManagerUI::GetInstance()->Back();
  Step(2);
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Panels/MainUI/PlayButton");
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Panels/MainUI/LeagueButton");
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Panels/MainUI/QuitButton");
  Press(Key::Enter);
  Step(30);
  EXPECT_TRUE(AlertUIPanel::GetInstance()->gameObject()->activeSelf());
  EXPECT_FALSE(Input::quitRequested());
}

}  // namespace
}  // namespace vt
