// The home scene's own-music tab: rows built from the stored own-song list
// (title, best points or "--"), rebuilt when the list changes, a score update
// reaching only its own row; the difficulty picker setting the level and
// raising the play events; a dropped audio file joining the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "core/GameManager.h"
#include "data/HandleJson.h"
#include "data/MusicGenal.h"
#include "music/SongFiles.h"
#include "platform/engine/Input.h"
#include "ui/FileBrowserPanel.h"
#include "ui/LocalItemUI.h"
#include "ui/MusicListUI.h"
#include "ui/SelectorCustomLevel.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

class OwnMusicTabTest : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    ASSERT_TRUE(HandleJson::SaveNewList({{"First Song", "file:///music/first.mp3", 0},
                                         {"Second Song", "file:///music/second.mp3", 12500}}));
    OpenHome();
    list = Find<MusicListUI>();
    ASSERT_TRUE(list);
    GameEventManager::PlayMyMusicEvent.AddListener([this](const std::string& s) { played.push_back("url:" + s); });
    GameEventManager::PlayMyMusicEvent2.AddListener([this](const std::string& s) { played.push_back("title:" + s); });
  }
  void ShowOwnMusic() {
    GameEventManager::GenalSelectEvent.Invoke(static_cast<int>(MusicGenal::MyMusic));
    Step(2);
  }
  // The live rows, in list order, as "title|points".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    if (!list->tfParent2) return rows;
    for (std::size_t i = 0; i < list->tfParent2->childCount(); ++i) {
      GameObject* child = list->tfParent2->GetChild(i);
      auto* item = child->GetComponent<LocalItemUI>();
      if (item && child->activeInHierarchy()) rows.push_back(item->title->text + "|" + item->point->text);
    }
    return rows;
  }
  LocalItemUI* Row(std::size_t i) { return list->tfParent2->GetChild(i)->GetComponent<LocalItemUI>(); }

  MusicListUI* list = nullptr;
  std::vector<std::string> played;
};

TEST_F(OwnMusicTabTest, RowsFollowTheStoredListAndItsChanges) {
  ShowOwnMusic();
  ASSERT_TRUE(list->goOwnMusic->activeInHierarchy());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"First Song|--", "Second Song|" + GameExtend::ToMoney(12500)}));
  EXPECT_FALSE(list->txtAlert->text.empty());

  HandleJson::SaveNewMyMusicSong({"Third Song", "file:///music/third.wav"});
  GameEventManager::OnChangeLocalSongList.Invoke();
  Step(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"First Song|--", "Second Song|" + GameExtend::ToMoney(12500),
                                              "Third Song|--"}));

  // Only the row of the played location shows its new best score.
  HandleJson::UpdateNewScoreMyMusicSong(3400, 0, "file:///music/first.mp3");
  GameEventManager::UpdatePointLocalSongEvent.Invoke("file:///music/first.mp3");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"First Song|" + GameExtend::ToMoney(3400),
                                              "Second Song|" + GameExtend::ToMoney(12500), "Third Song|--"}));

  HandleJson::DeleteLocalSong("file:///music/second.mp3");
  GameEventManager::OnChangeLocalSongList.Invoke();
  Step(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"First Song|" + GameExtend::ToMoney(3400), "Third Song|--"}));
}

TEST_F(OwnMusicTabTest, LevelButtonsSetTheLevelAndRaiseThePlayEvents) {
  struct Case {
    int level;
    CustomLevel expected;
  };
  const Case cases[] = {{1, CustomLevel::Easy},   {2, CustomLevel::Normal}, {3, CustomLevel::Hard},
                        {4, CustomLevel::Legend}, {0, CustomLevel::Easy},   {5, CustomLevel::Easy}};
  GameManager* gm = GameManager::GetInstance();
  ASSERT_TRUE(gm);
  ShowOwnMusic();
  SelectorCustomLevel* selector = list->selectorCustomLevel;
  ASSERT_TRUE(selector);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    gm->CustomLevel = c.expected == CustomLevel::Legend ? CustomLevel::Easy : CustomLevel::Legend;
    played.clear();
    Row(1)->OnClickPlay();
    ASSERT_TRUE(selector->gameObject()->activeInHierarchy());
    EXPECT_EQ(selector->tmpTitle->text, "Second Song");
    EXPECT_TRUE(played.empty());
    selector->OnClickCustomLevel(c.level);
    EXPECT_EQ(gm->CustomLevel, c.expected);
    EXPECT_EQ(played, (std::vector<std::string>{"url:file:///music/second.mp3", "title:Second Song"}));
    EXPECT_FALSE(selector->gameObject()->activeSelf());
    // The picker forgets its action: a second choice plays nothing.
    played.clear();
    selector->OnClickCustomLevel(c.level);
    EXPECT_TRUE(played.empty());
  }
}

TEST_F(OwnMusicTabTest, TappingPlayThenHardPlaysThatSongOnHard) {
  ShowOwnMusic();
  GameObject* playButton = Row(0)->gameObject()->FindChild("Play");
  ASSERT_TRUE(playButton);
  playButton->GetComponent<UiButton>()->onClick.Invoke();
  SelectorCustomLevel* selector = list->selectorCustomLevel;
  ASSERT_TRUE(selector->gameObject()->activeInHierarchy());
  GameObject* hard = selector->gameObject()->FindChild("Box")->FindChild("Level3");
  ASSERT_TRUE(hard);
  hard->GetComponent<UiButton>()->onClick.Invoke();
  EXPECT_EQ(GameManager::GetInstance()->CustomLevel, CustomLevel::Hard);
  EXPECT_EQ(played, (std::vector<std::string>{"url:file:///music/first.mp3", "title:First Song"}));
}

TEST_F(OwnMusicTabTest, AFileDroppedOnTheHomeSceneJoinsTheList) {
  testing::SongFiles files;
  const std::string song = files.Wav("Dropped Song.wav");
  ShowOwnMusic();
  Input::InjectDroppedFile(song);
  Step(2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"First Song|--", "Second Song|" + GameExtend::ToMoney(12500),
                                              "Dropped Song.wav|--"}));
}

TEST_F(OwnMusicTabTest, TheImportButtonOpensTheBrowserAndAChosenFileJoinsTheList) {
  testing::SongFiles files;
  const std::string song = files.Wav("Browsed.wav");
  ShowOwnMusic();
  GameObject* import = list->goOwnMusic->FindChild("ImportButton");
  ASSERT_TRUE(import);
  import->GetComponent<UiButton>()->onClick.Invoke();
  auto* browser = Find<FileBrowserPanel>();
  ASSERT_TRUE(browser);
  ASSERT_TRUE(browser->gameObject()->activeInHierarchy());
  browser->startFolder = std::filesystem::path(song).parent_path();
  browser->mounts = {"/"};
  browser->Show();
  const auto& entries = browser->Model()->Entries();
  int at = -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].name == "Browsed.wav") at = static_cast<int>(i);
  ASSERT_GE(at, 0);
  browser->OnClickRow(at);  // within the first rows of this small folder
  browser->OnClickLoad();
  Step(2);
  EXPECT_FALSE(browser->gameObject()->activeSelf());
  EXPECT_EQ(Rows().back(), "Browsed.wav|--");
}

}  // namespace
}  // namespace vt
