// Every home screen at the window shapes the game supports, from 800x600 to
// 4K at 4:3, 16:10, 16:9 and 21:9, in English, in the languages with the
// longest texts (French, German) and in a right-to-left one (Arabic) and a
// complex script (Hindi): nothing the player sees on top leaves the window or
// overlaps another control, and every text fits its place. Screens are found
// the way the game finds them (the panel manager's list, the popups on the
// canvas), so a popup registered later is checked too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "platform/Localization.h"
#include "support/FontLikeRenderer.h"
#include "ui/AlertUIPanel.h"
#include "data/HandleJson.h"
#include "ui/LocalItemUI.h"
#include "data/MusicGenre.h"
#include "ui/LayoutCheck.h"
#include "ui/RectTransform.h"
#include "ui/UiWidgets.h"
#include "ui/ManagerUI.h"
#include "ui/PanelCore.h"
#include "ui/SongSelector.h"
#include "ui/UiRoot.h"

namespace vt {
namespace {

const Vec2 kShapes[] = {{800, 600},   {1024, 768},  {1280, 800},  {1280, 720},
                        {1920, 1080}, {2560, 1080}, {3840, 1600}, {3840, 2160}};

class ScreenLayoutTest : public HomeFixture, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    before_ = Localization::GetInstance().CurrentLanguage();
    ASSERT_TRUE(Localization::GetInstance().SetCurrentLanguage(GetParam()));
    GameEventManager::ChangeLanguageEvent.Invoke();
  }
  void TearDown() override {
    Localization::GetInstance().SetCurrentLanguage(before_);
    HomeFixture::TearDown();
  }
  // Problems of every canvas at every shape, with the screen's name.
  std::vector<std::string> CheckAll(const std::string& screen) {
    std::vector<std::string> problems;
    for (UiRoot* root : UiRoot::ActiveRoots())
      for (Vec2 shape : kShapes)
        for (const std::string& p : CheckLayout(*root, shape, &measure_))
          problems.push_back(screen + " at " + std::to_string(static_cast<int>(shape.x)) + "x" +
                             std::to_string(static_cast<int>(shape.y)) + ": " + p);
    return problems;
  }
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
  }

  std::string before_;
  test::FontLikeRenderer measure_;  // text sizes as the game's font lays them out
};

TEST_P(ScreenLayoutTest, EveryHomeScreenFitsEveryWindowShape) {
  OpenHome();
  ManagerUI* ui = ManagerUI::GetInstance();
  ASSERT_NE(ui, nullptr);
  std::vector<std::string> problems = CheckAll("song list");
  ui->Back();
  Step(2);
  for (const std::string& p : CheckAll("title")) problems.push_back(p);
  // Every registered panel and popup, one at a time over the title.
  for (PanelCore* panel : ui->Panels) {
    if (!panel || panel == ui->currPanel) continue;
    const std::string name = panel->gameObject()->name;
    if (name == "MusicMapUIPnl") continue;  // checked above
    panel->gameObject()->SetActive(true);
    Step(30);  // popped in
    for (const std::string& p : CheckAll(name)) problems.push_back(p);
    panel->gameObject()->SetActive(false);
    Step(1);
  }
  // The mode picker over the song list, and the alert box.
  auto* picker = FindAll<SongSelector>(false).front();
  const std::vector<SongItemInfo*> songs = DataManager::GetInstance()->GetListSong();
  ASSERT_FALSE(songs.empty());
  {
    picker->Init([](int) {}, songs.front());
    Step(30);
    for (const std::string& p : CheckAll("mode picker")) problems.push_back(p);
    picker->gameObject()->SetActive(false);
  }
  ASSERT_NE(AlertUIPanel::GetInstance(), nullptr);
  AlertUIPanel::GetInstance()->ShowText(StringDictionary::Get("QUIT_ASK"), nullptr, true);
  Step(30);
  for (const std::string& p : CheckAll("alert")) problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << Lines(problems);
}

// Own songs keep their files' titles, 250 characters at times (Latin, CJK,
// Arabic): each row's title ends in "…" short of its points and PLAY.
TEST_P(ScreenLayoutTest, LongOwnSongTitlesStayInsideTheirRows) {
  std::string latin, cjk, arabic;
  for (int i = 0; i < 25; ++i) latin += "Nightdrive ";
  for (int i = 0; i < 125; ++i) cjk += "\xE5\xA4\x9C\xE6\x9B\xB2";
  for (int i = 0; i < 40; ++i) arabic += "\xD8\xA3\xD8\xBA\xD9\x86\xD9\x8A\xD8\xA9 ";
  ASSERT_TRUE(HandleJson::SaveNewList({{latin, "file:///music/a.mp3", 0}, {cjk, "file:///music/b.mp3", 0},
                                       {arabic, "file:///music/c.mp3", 0}}));
  OpenHome();
  GameEventManager::GenreSelectEvent.Invoke(static_cast<int>(MusicGenre::MyMusic));
  Step(2);
  const std::vector<std::string> problems = CheckAll("own songs");
  int rows = 0;
  for (LocalItemUI* item : FindAll<LocalItemUI>()) {
    ++rows;
    const RectTransform* rt = item->title->gameObject()->GetComponent<RectTransform>();
    const UiText::Extent drawn = item->title->Measure(measure_, rt->rect, rt->scale.y);
    EXPECT_LE(drawn.width, rt->rect.w + 0.5f) << "the title runs past its place: " << item->title->text.substr(0, 20);
  }
  EXPECT_EQ(rows, 3);
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << Lines(problems);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest, testing::Values("English", "French", "German", "ara", "Hindi"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace vt
