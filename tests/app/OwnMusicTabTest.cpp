// The home scene's own-music tab: rows built from the stored own-song list
// (title, best points or "--"), rebuilt when the list changes, a score update
// reaching only its own row; the difficulty picker setting the level and
// raising the play events; a dropped audio file joining the list; the two
// pay buttons leading through the storage chooser to the file browser or the
// music folder's list, gold taken only for a chosen file; with no own songs
// the tab says how to add them, and a catalogue tab with none says so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "core/SettingsFile.h"
#include "data/HandleJson.h"
#include "data/MusicGenre.h"
#include "HomeFixture.h"
#include "ingame/GameManager.h"
#include "music/SongFiles.h"
#include "platform/DataDir.h"
#include "platform/Localization.h"
#include "platform/engine/Input.h"
#include "ui/AlertUIPanel.h"
#include "ui/FileBrowserPanel.h"
#include "ui/LocalItemUI.h"
#include "ui/MusicListUI.h"
#include "ui/MusicFolderItemUI.h"
#include "ui/MusicFolderPanel.h"
#include "ui/SelectorCustomLevel.h"
#include "ui/SelectorDisk.h"
#include "ui/StorageManager.h"
#include "ui/UiButton.h"
#include "ui/UiListView.h"
#include "ui/UiRoot.h"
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
    // The rows hand their play to the list's play start: record the requests.
    list->startPlay = [this](const PlayRequest& request) {
      played.push_back("url:" + request.location);
      played.push_back("title:" + request.title);
      requests.push_back(request);
    };
  }
  void ShowOwnMusic() {
    GameEventManager::GenreSelectEvent.Invoke(static_cast<int>(MusicGenre::MyMusic));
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
  void Click(GameObject* button) {
    ASSERT_TRUE(button);
    button->GetComponent<UiButton>()->onClick.Invoke();
    Step(1);
  }
  GameObject* ChooserObject() { return Find<SelectorDisk>()->gameObject(); }
  // The music-folder list's names, sorted (the disk's own order varies).
  std::vector<std::string> ItemNames() {
    std::vector<std::string> names;
    for (MusicFolderItemUI* item : list->musicFolderPanel->Items()) names.push_back(item->tmpSongTitle->text);
    std::sort(names.begin(), names.end());
    return names;
  }
  void WriteSettings(const std::string& text) {
    std::filesystem::create_directories(DataDir());
    std::ofstream(DataDir() / SettingsFile::FILE_NAME) << text;
  }

  MusicListUI* list = nullptr;
  std::vector<std::string> played;
  std::vector<PlayRequest> requests;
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

TEST_F(OwnMusicTabTest, WithNoOwnSongsTheTabSaysHowToAddThemUntilOneIsAdded) {
  ASSERT_TRUE(HandleJson::SaveNewList({}));
  ShowOwnMusic();
  ASSERT_TRUE(list->goOwnEmpty);
  EXPECT_TRUE(list->goOwnEmpty->activeInHierarchy());
  EXPECT_TRUE(Rows().empty());
  const std::string howTo = list->goOwnEmpty->GetComponent<UiText>()->text;
  // Every way in: the pay buttons, the file types, a drop, the command.
  for (const char* part : {"VIDEO", "GOLD", "mp3", "wav", "flac", "ogg", "opus", "drop", "vantorel import"})
    EXPECT_NE(howTo.find(part), std::string::npos) << part << " in [" << howTo << "]";
  {
    // It names the buttons as they read in the player's language.
    Localization& localization = Localization::GetInstance();
    const std::string before = localization.CurrentLanguage();
    ASSERT_TRUE(localization.SetCurrentLanguage("German"));
    GameEventManager::ChangeLanguageEvent.Invoke();
    const std::string german = list->goOwnEmpty->GetComponent<UiText>()->text;
    localization.SetCurrentLanguage(before);
    GameEventManager::ChangeLanguageEvent.Invoke();
    for (const char* part : {"ANSEHEN", "GOLDMÜNZEN", "vantorel import"})
      EXPECT_NE(german.find(part), std::string::npos) << part << " in [" << german << "]";
    EXPECT_EQ(german.find('{'), std::string::npos) << german;
  }

  testing::SongFiles files;
  Input::InjectDroppedFile(files.Wav("First Own.wav"));
  Step(2);
  EXPECT_EQ(Rows(), std::vector<std::string>{"First Own|--"});
  EXPECT_FALSE(list->goOwnEmpty->activeInHierarchy()) << "the rows stand where the hint was";

  HandleJson::DeleteLocalSong(HandleJson::GetListLocalSong().front().url);
  GameEventManager::OnChangeLocalSongList.Invoke();
  Step(1);
  EXPECT_TRUE(list->goOwnEmpty->activeInHierarchy()) << "back when the last one goes";
}

TEST_F(OwnMusicTabTest, ACatalogueTabWithNoSongsSaysSoInsteadOfABlankList) {
  ASSERT_TRUE(list->goEmptyTab);
  struct View {
    const char* what;
    std::function<void()> show;
    bool empty;
  };
  const View views[] = {
      {"a tab with no songs", [this] { list->LoadList({}); }, true},
      {"all songs", [] { GameEventManager::GenreSelectEvent.Invoke(static_cast<int>(MusicGenre::All)); }, false},
      {"no songs again", [this] { list->LoadList({}); }, true},
      {"my music has its own hint", [this] { ShowOwnMusic(); }, false},
  };
  for (const View& view : views) {
    SCOPED_TRACE(view.what);
    view.show();
    Step(1);
    EXPECT_EQ(list->goEmptyTab->activeInHierarchy(), view.empty);
  }
}

TEST_F(OwnMusicTabTest, LevelButtonsPutTheLevelInTheRowsPlayRequest) {
  struct Case {
    int level;
    CustomLevel expected;
  };
  const Case cases[] = {{1, CustomLevel::Easy},   {2, CustomLevel::Normal}, {3, CustomLevel::Hard},
                        {4, CustomLevel::Legend}, {0, CustomLevel::Easy},   {5, CustomLevel::Easy}};
  ShowOwnMusic();
  SelectorCustomLevel* selector = list->selectorCustomLevel;
  ASSERT_TRUE(selector);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    played.clear();
    requests.clear();
    Row(1)->OnClickPlay();
    ASSERT_TRUE(selector->gameObject()->activeInHierarchy());
    EXPECT_EQ(selector->tmpTitle->text, "Second Song");
    EXPECT_TRUE(played.empty());
    selector->OnClickCustomLevel(c.level);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].IsOwnFile());
    EXPECT_EQ(requests[0].Level(), c.expected);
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
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Level(), CustomLevel::Hard);
  EXPECT_EQ(played, (std::vector<std::string>{"url:file:///music/first.mp3", "title:First Song"}));
}

TEST_F(OwnMusicTabTest, AFileDroppedOnTheHomeSceneJoinsTheList) {
  testing::SongFiles files;
  const std::string song = files.Wav("Dropped Song.wav");
  ShowOwnMusic();
  Input::InjectDroppedFile(song);
  Step(2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"First Song|--", "Second Song|" + GameExtend::ToMoney(12500),
                                              "Dropped Song|--"}));
}

TEST_F(OwnMusicTabTest, AVideoImportGoesThroughThisComputersBrowser) {
  testing::SongFiles files;
  const std::string song = files.Wav("Browsed.wav");
  GameManager* gm = GameManager::GetInstance();
  gm->isUploadCash = true;  // the last import was paid with gold
  ShowOwnMusic();
  const int gold = gm->GetCurrGold();
  auto* browser = Find<FileBrowserPanel>();
  ASSERT_TRUE(browser);
  browser->startFolder = std::filesystem::path(song).parent_path();
  browser->mounts = {"/"};

  Click(list->btnUploadVideo->gameObject());
  GameObject* chooser = ChooserObject();
  ASSERT_TRUE(chooser->activeInHierarchy());
  EXPECT_FALSE(gm->isUploadCash);
  Click(chooser->FindChild("Box")->FindChild("PrimaryDisk"));
  EXPECT_FALSE(chooser->activeSelf());
  ASSERT_TRUE(browser->gameObject()->activeInHierarchy());
  const Vec2 screen = Input::screenSize();
  EXPECT_TRUE(UiRoot::RouteScroll({screen.x / 2, screen.y / 2}, {0, -1})) << "the wheel reaches the browser";
  const auto& entries = browser->Model()->Entries();
  int at = -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].name == "Browsed.wav") at = static_cast<int>(i);
  ASSERT_GE(at, 0);
  browser->OnClickRow(at);  // within the first rows of this small folder
  browser->OnClickLoad();
  Step(2);
  EXPECT_FALSE(browser->gameObject()->activeSelf());
  EXPECT_EQ(Rows().back(), "Browsed|--");
  EXPECT_EQ(gm->GetCurrGold(), gold);
}

TEST_F(OwnMusicTabTest, AGoldImportFromTheMusicFolderCostsThePrice) {
  testing::SongFiles files;
  std::filesystem::create_directories(files.dir() / "Album");
  // The list goes by the name; the importer by what the file holds.
  std::filesystem::rename(files.Wav("deep.wav"), files.dir() / "Album" / "Deep.mp3");
  std::filesystem::rename(files.Wav("top.wav"), files.dir() / "Top.MP3");
  files.Wav("also.wav");  // every format the game plays is listed
  files.Text("cover.jpg", "not a song");
  WriteSettings("music_folder = " + files.dir().string() + "\n");
  GameManager* gm = GameManager::GetInstance();
  gm->AddGold(500 - gm->GetCurrGold());
  ShowOwnMusic();

  Click(list->btnUploadCash->gameObject());
  Click(ChooserObject()->FindChild("Box")->FindChild("SdCard"));
  MusicFolderPanel* panel = list->musicFolderPanel;
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Deep.mp3", "Top.MP3", "also.wav"}));
  EXPECT_EQ(panel->txtFolder->text, files.dir().string());

  // Shown again, the panel lists the folder afresh, each file once.
  panel->gameObject()->SetActive(false);
  Step(1);
  panel->gameObject()->SetActive(true);
  EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Deep.mp3", "Top.MP3", "also.wav"}));

  for (MusicFolderItemUI* item : panel->Items())
    if (item->title == "Deep.mp3") item->gameObject()->GetComponent<UiButton>()->onClick.Invoke();
  Step(2);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(Rows().back(), "Deep|--");
  EXPECT_EQ(gm->GetCurrGold(), 300);
}

// A large library lists every file in reading order, but only the rows in
// view exist: scrolling reuses them for the files that come into view.
TEST_F(OwnMusicTabTest, ALargeMusicFolderListsEveryFileSortedWithOneScreenOfRows) {
  testing::SongFiles files;
  constexpr int kSongs = 2000;
  for (int album = 0; album < kSongs / 10; ++album) {
    const std::filesystem::path dir = files.dir() / ("Album " + std::to_string(album));
    std::filesystem::create_directories(dir);
    for (int track = 0; track < 10; ++track) std::ofstream(dir / ("Track " + std::to_string(track + 1) + ".mp3"));
  }
  WriteSettings("music_folder = " + files.dir().string() + "\n");
  ShowOwnMusic();
  Click(list->btnUploadVideo->gameObject());
  Click(ChooserObject()->FindChild("Box")->FindChild("SdCard"));
  MusicFolderPanel* panel = list->musicFolderPanel;
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());

  const std::vector<std::string>& listed = panel->Files();
  ASSERT_EQ(listed.size(), static_cast<std::size_t>(kSongs));
  EXPECT_EQ(listed[0], (files.dir() / "Album 0" / "Track 1.mp3").string());
  EXPECT_EQ(listed[9], (files.dir() / "Album 0" / "Track 10.mp3").string());
  EXPECT_EQ(listed[10], (files.dir() / "Album 1" / "Track 1.mp3").string());
  EXPECT_EQ(listed.back(), (files.dir() / "Album 199" / "Track 10.mp3").string());
  ASSERT_FALSE(panel->Items().empty());
  EXPECT_EQ(panel->Items().front()->path, listed[0]);
  EXPECT_LT(panel->list->createdCellCount(), 30u) << "rows for the view only";

  panel->list->JumpToDataIndex(1500);
  Step(1);
  ASSERT_FALSE(panel->Items().empty());
  EXPECT_EQ(panel->Items().front()->path, listed[1500]);
  EXPECT_EQ(panel->Items().front()->tmpSongTitle->text, "Track 1.mp3");
  EXPECT_LT(panel->list->createdCellCount(), 30u);

  // Closed, the panel lets its listing go; opened again it starts at the top.
  Click(panel->gameObject()->FindChild("Box")->FindChild("Close"));
  EXPECT_TRUE(panel->Files().empty());
  Click(list->btnUploadVideo->gameObject());
  Click(ChooserObject()->FindChild("Box")->FindChild("SdCard"));
  ASSERT_FALSE(panel->Items().empty());
  EXPECT_EQ(panel->Items().front()->path, listed[0]);
}

TEST_F(OwnMusicTabTest, AMusicFolderThatIsMissingListsNothing) {
  WriteSettings("music_folder = /no/such/folder\n");
  ShowOwnMusic();
  Click(list->btnUploadVideo->gameObject());
  Click(ChooserObject()->FindChild("Box")->FindChild("SdCard"));
  ASSERT_TRUE(list->musicFolderPanel->gameObject()->activeInHierarchy());
  EXPECT_TRUE(list->musicFolderPanel->Items().empty());
  EXPECT_EQ(list->musicFolderPanel->txtFolder->text, "/no/such/folder");
  ASSERT_NE(list->musicFolderPanel->txtEmpty, nullptr);
  EXPECT_TRUE(list->musicFolderPanel->txtEmpty->gameObject()->activeInHierarchy());
  EXPECT_EQ(list->musicFolderPanel->txtEmpty->text, "No music files in this folder yet.");
  // Its close button closes it.
  Click(list->musicFolderPanel->gameObject()->FindChild("Box")->FindChild("Close"));
  EXPECT_FALSE(list->musicFolderPanel->gameObject()->activeSelf());
}

TEST_F(OwnMusicTabTest, TooLittleGoldAlertsThePriceAndOpensNothing) {
  GameManager* gm = GameManager::GetInstance();
  gm->AddGold(150 - gm->GetCurrGold());
  ShowOwnMusic();
  Click(list->btnUploadCash->gameObject());
  EXPECT_FALSE(ChooserObject()->activeSelf());
  auto* alert = Find<AlertUIPanel>();
  ASSERT_TRUE(alert && alert->gameObject()->activeInHierarchy());
  EXPECT_THAT(alert->txtContent->text, ::testing::HasSubstr("Not enough gold. You need 200 Gold"));
  EXPECT_EQ(gm->GetCurrGold(), 150);
}

TEST_F(OwnMusicTabTest, AChooserShownAgainOpensTheBrowserOnce) {
  ShowOwnMusic();
  auto* storage = Find<StorageManager>();
  ASSERT_TRUE(storage);
  int opened = 0;
  storage->openFileBrowser = [&opened] { ++opened; };
  GameObject* chooser = ChooserObject();
  chooser->SetActive(true);
  chooser->SetActive(false);
  chooser->SetActive(true);
  Click(chooser->FindChild("Box")->FindChild("PrimaryDisk"));
  EXPECT_EQ(opened, 1);
  // Hidden, it no longer answers the choice.
  GameEventManager::SelectSdCardStorageEvent.Invoke(false);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace vt
