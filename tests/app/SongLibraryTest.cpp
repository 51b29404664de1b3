// The song list as a library: thousands of own songs in a recycled list (a
// screenful of rows, an import adding one), typing on the list to search it
// (Escape clears the search before it goes back, Enter opens the first song
// found), the own songs' sort remembered across starts, and removing an own
// song after a question (the file stays, only its record goes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "data/DataManager.h"
#include "data/HandleJson.h"
#include "data/MusicGenal.h"
#include "data/SongItemInfo.h"
#include "HomeFixture.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/Input.h"
#include "ui/LocalItemUI.h"
#include "ui/ManagerUI.h"
#include "ui/MusicListUI.h"
#include "ui/SelectorCustomLevel.h"
#include "ui/SongSelector.h"
#include "ui/UiListView.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

class SongLibraryTest : public HomeFixture {
 protected:
  void Open(std::vector<LocalItemInfo> songs) {
    ASSERT_TRUE(HandleJson::SaveNewList(std::move(songs)));
    OpenHome();
    list = Find<MusicListUI>();
    ASSERT_TRUE(list);
    list->startPlay = [this](const PlayRequest& request) { requests.push_back(request); };
  }
  void ShowOwnMusic() {
    GameEventManager::GenalSelectEvent.Invoke(static_cast<int>(MusicGenal::MyMusic));
    Step(2);
  }
  void Type(const std::string& text) {
    Input::InjectText(text);
    Step(2);
  }
  void Press(Key key) {
    Input::InjectKeyDown(key);
    Step(1);
    Input::InjectKeyUp(key);
    Step(1);
  }
  std::vector<std::string> ShownTitles() const {
    std::vector<std::string> titles;
    for (const LocalItemInfo* song : list->ShownOwnSongs()) titles.push_back(song->title);
    return titles;
  }
  std::vector<std::string> ShownCatalogue() const {
    std::vector<std::string> titles;
    for (SongItemInfo* song : list->data) titles.push_back(song->title);
    return titles;
  }
  static LocalItemInfo Own(const std::string& title, const std::string& artist, int lengthMs = 0) {
    LocalItemInfo song(title, "file:///music/" + title + ".mp3");
    song.artist = artist;
    song.lengthMs = lengthMs;
    return song;
  }

  MusicListUI* list = nullptr;
  std::vector<PlayRequest> requests;
};

TEST_F(SongLibraryTest, TwoThousandOwnSongsKeepAScreenfulOfRowsAndAnImportAddsOne) {
  std::vector<LocalItemInfo> songs;
  for (int i = 0; i < 2000; ++i) songs.push_back(Own("Song " + std::to_string(10000 + i), "Artist", 1000 * i));
  Open(songs);
  ShowOwnMusic();
  ASSERT_TRUE(list->ownScroller);
  EXPECT_EQ(list->ShownOwnSongs().size(), 2000u);
  EXPECT_LE(list->ownScroller->createdCellCount(), 12u) << "only the rows in view exist";
  const std::size_t made = list->ownScroller->createdCellCount();

  list->ownScroller->JumpToDataIndex(1990);
  Step(2);
  EXPECT_LE(list->ownScroller->createdCellCount(), made + 1) << "rows scrolled out are used again";
  const int shown = list->ownScroller->StartCellViewIndex();
  EXPECT_GE(shown, 1980) << "near the end of the list";
  GameObject* row = list->ownScroller->GetCellViewAtDataIndex(shown);
  ASSERT_TRUE(row);
  auto* item = row->GetComponent<LocalItemUI>();
  EXPECT_EQ(item->title->text, "Song " + std::to_string(10000 + shown));
  EXPECT_EQ(item->details->text, "Artist \xC2\xB7 " + LocalItemUI::LengthText(1000 * shown));
  EXPECT_EQ(LocalItemUI::LengthText(1990 * 1000), "33:10");

  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong(Own("Song New", "Band")));
  GameEventManager::OnChangeLocalSongList.Invoke();
  Step(1);
  EXPECT_EQ(list->ShownOwnSongs().size(), 2001u);
  EXPECT_EQ(ShownTitles().back(), "Song New");
  Type("band");
  EXPECT_EQ(ShownTitles(), std::vector<std::string>{"Song New"}) << "the appended song is searchable";
}

TEST_F(SongLibraryTest, TypingSearchesEscapeClearsFirstAndEnterOpensTheFirstSongFound) {
  Open({Own("Bohemian Rhapsody", "Queen"), Own("Halo", "Beyonc\xC3\xA9"), Own("Other Halo", "Queen")});
  ShowOwnMusic();
  Type("BEYON");
  EXPECT_EQ(ShownTitles(), std::vector<std::string>{"Halo"});
  Type("CE");
  EXPECT_EQ(list->searchText(), "BEYONCE");
  EXPECT_EQ(ShownTitles(), std::vector<std::string>{"Halo"}) << "no accent typed, one found";
  Type("x");
  EXPECT_TRUE(ShownTitles().empty());
  ASSERT_TRUE(list->txtNoMatch);
  EXPECT_TRUE(list->txtNoMatch->gameObject()->activeInHierarchy());
  EXPECT_NE(list->txtNoMatch->text.find("BEYONCEx"), std::string::npos) << list->txtNoMatch->text;
  Type("\b\b\b\b\b\b\b\bhalo");
  EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"Halo", "Other Halo"}));
  EXPECT_FALSE(list->txtNoMatch->gameObject()->activeInHierarchy());

  // Enter opens the first song's level picker; Enter again plays it.
  Press(Key::Enter);
  auto* picker = Find<SelectorCustomLevel>();
  ASSERT_TRUE(picker && picker->gameObject()->activeInHierarchy());
  EXPECT_EQ(picker->tmpTitle->text, "Halo");
  Press(Key::Escape);
  EXPECT_FALSE(picker->gameObject()->activeInHierarchy()) << "Escape closes the picker first";
  EXPECT_EQ(list->searchText(), "halo");
  Press(Key::Escape);
  EXPECT_EQ(list->searchText(), "") << "then clears the search";
  EXPECT_EQ(ShownTitles().size(), 3u);
  EXPECT_TRUE(list->gameObject()->activeInHierarchy()) << "and only then goes back";
  Press(Key::Escape);
  EXPECT_FALSE(list->gameObject()->activeInHierarchy());
  EXPECT_TRUE(requests.empty());
}

TEST_F(SongLibraryTest, EnterAfterASearchStartsTheFoundOwnSong) {
  Open({Own("Bohemian Rhapsody", "Queen"), Own("Halo", "Beyonc\xC3\xA9")});
  ShowOwnMusic();
  Type("rhaps");
  Press(Key::Enter);
  Press(Key::Enter);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, "Bohemian Rhapsody");
  EXPECT_EQ(requests[0].location, "file:///music/Bohemian Rhapsody.mp3");
}

TEST_F(SongLibraryTest, TheCatalogueTabsFilterByTitleAndSingerToo) {
  Open({});
  GameEventManager::GenalSelectEvent.Invoke(static_cast<int>(MusicGenal::All));
  Step(2);
  const std::vector<std::string> all = ShownCatalogue();
  ASSERT_GE(all.size(), 2u);
  SongItemInfo* second = list->TabSongs()[1];
  Type(second->singer);
  for (SongItemInfo* song : list->data) EXPECT_EQ(song->singer, second->singer);
  EXPECT_FALSE(list->data.empty());
  Press(Key::Escape);
  EXPECT_EQ(ShownCatalogue(), all);
}

TEST_F(SongLibraryTest, TheSortIsChosenByItsButtonAndRememberedAtTheNextStart) {
  Open({Own("b", "Zed", 3000), Own("a", "Mo", 1000), Own("c", "", 2000)});
  ShowOwnMusic();
  ASSERT_TRUE(list->goSort && list->goSort->activeInHierarchy());
  EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"b", "a", "c"}));
  list->OnClickSort();
  EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"a", "b", "c"}));
  list->OnClickSort();
  EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"a", "b", "c"})) << "by artist, none last";
  list->OnClickSort();
  EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"a", "c", "b"})) << "by length";
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::OWN_SONG_SORT, 0), static_cast<int>(OwnSongSort::Length));

  OpenHome();
  list = Find<MusicListUI>();
  ShowOwnMusic();
  EXPECT_EQ(list->ownSort, OwnSongSort::Length);
  EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"a", "c", "b"}));
  GameEventManager::GenalSelectEvent.Invoke(static_cast<int>(MusicGenal::All));
  Step(1);
  EXPECT_FALSE(list->goSort->activeInHierarchy()) << "the catalogue keeps its own order";
}

TEST_F(SongLibraryTest, RemovingAnOwnSongAsksThenTakesOnlyItsRecordAndLeavesTheFile) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "vt-kept-song.mp3";
  std::ofstream(file) << "the player's file";
  LocalItemInfo kept = Own("Kept", "A");
  LocalItemInfo gone("Gone", "file://" + file.string(), 4200);
  Open({kept, gone});
  std::vector<std::string> asked;
  bool answer = false;
  list->confirmRemove = [&](const std::string& title, std::function<void(bool)> reply) {
    asked.push_back(title);
    reply(answer);
  };
  ShowOwnMusic();
  auto rowOf = [&](const std::string& title) -> LocalItemUI* {
    for (LocalItemUI* row : FindAll<LocalItemUI>())
      if (row->info.title == title) return row;
    return nullptr;
  };
  ASSERT_TRUE(rowOf("Gone"));
  rowOf("Gone")->OnClickRemove();
  Step(1);
  EXPECT_EQ(asked, std::vector<std::string>{"Gone"});
  EXPECT_EQ(HandleJson::GetListLocalSong().size(), 2u) << "a no keeps the song";

  answer = true;
  rowOf("Gone")->OnClickRemove();
  Step(1);
  HandleJson::Unload();
  ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);
  EXPECT_EQ(HandleJson::GetListLocalSong()[0], kept);
  EXPECT_EQ(ShownTitles(), std::vector<std::string>{"Kept"});
  EXPECT_TRUE(std::filesystem::exists(file)) << "the file stays on the disk";
  std::filesystem::remove(file);
}

TEST(OwnSongRowTextTest, LengthAndArtistLine) {
  struct Case {
    const char* artist;
    int lengthMs;
    const char* details;
  };
  const Case cases[] = {
      {"Queen", 354000, "Queen \xC2\xB7 5:54"}, {"", 61499, "1:01"},          {"", 61500, "1:02"},
      {"Mo", 0, "Mo"},                         {"", 0, ""},                     {"", 3600000, "1:00:00"},
      {"", 9000, "0:09"},                      {"", -5, ""},
  };
  for (const Case& c : cases) {
    LocalItemInfo info("t", "file:///t.mp3");
    info.artist = c.artist;
    info.lengthMs = c.lengthMs;
    EXPECT_EQ(LocalItemUI::DetailsText(info), c.details) << c.artist << " " << c.lengthMs;
  }
}

}  // namespace
}  // namespace vt
