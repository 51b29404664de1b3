#include "data/HandleJson.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LocalSongsFormat.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

class HandleJsonTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    HandleJson::Unload();
  }
  void TearDown() override {
    PlayerPrefs::OpenInMemory();
    HandleJson::Unload();
  }
  static std::string Stored() { return PlayerPrefs::GetString(HandleJson::LOCAL_SONG_SAVE); }
  static void Store(const std::string& text) {
    PlayerPrefs::SetString(HandleJson::LOCAL_SONG_SAVE, text);
    HandleJson::Unload();
  }
};

TEST_F(HandleJsonTest, FreshInstallHasNoSongsAndWritesNothingOnRead) {
  EXPECT_EQ(HandleJson::LoadJson(), "[]");
  EXPECT_TRUE(HandleJson::GetListLocalSong().empty());
  EXPECT_FALSE(PlayerPrefs::HasKey(HandleJson::LOCAL_SONG_SAVE));
  PlayerPrefs::SetString(HandleJson::LOCAL_SONG_SAVE, "");
  EXPECT_EQ(HandleJson::LoadJson(), "[]");
  ASSERT_TRUE(HandleJson::SaveNewList({}));
  EXPECT_EQ(Stored(), "[]");
}

TEST_F(HandleJsonTest, StoresTheExactCompactText) {
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"Intro", "file:///music/intro.mp3", 0, 0}));
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"Tạm biệt \"em\"", "file:///music/t b.ogg", 0, 0}));
  HandleJson::UpdateNewScoreMyMusicSong(1234, 3, "file:///music/t b.ogg");
  EXPECT_EQ(Stored(),
            R"([{"title":"Intro","url":"file:///music/intro.mp3","point":0,"star":0},)"
            R"({"title":"Tạm biệt \"em\"","url":"file:///music/t b.ogg","point":1234,"star":0,"played":1}])");
  EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
}

TEST_F(HandleJsonTest, TitlesAndLocationsSurviveSaveAndReload) {
  const std::vector<LocalItemInfo> songs = {
      {"Say \"yes\"", "file:///home/p/say \"yes\".mp3", 10, 0},
      {R"(back\slash \\ and \u0041 and /)", R"(file:///C:\Music\a.mp3)", 20, 0},
      {"Chạy ngay đi — Sơn Tùng", "file:///sdcard/Nhạc/chạy ngay đi.mp3", 30, 0},
      {"봄날 (Spring Day)", "file:///sdcard/음악/봄날.flac", 40, 0},
      {"Катюша", "file:///sdcard/Музыка/Катюша.ogg", 50, 0},
      {"tab\there\nnew line \x01 bell", "file:///x", -7, 2},
      {"", "", 0, 0},
  };
  ASSERT_TRUE(HandleJson::SaveNewList(songs));
  const std::string text = Stored();
  // Non-Latin text is written as itself, control characters escaped.
  EXPECT_NE(text.find("봄날"), std::string::npos);
  EXPECT_NE(text.find("Катюша"), std::string::npos);
  EXPECT_NE(text.find(R"(tab\there\nnew line \u0001 bell)"), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos);

  HandleJson::Unload();
  EXPECT_EQ(HandleJson::GetListLocalSong(), songs);
  EXPECT_EQ(ReadLocalSongs(WriteLocalSongs(songs)), songs);
}

TEST_F(HandleJsonTest, RecordsSurviveARestart) {
  const auto file = std::filesystem::path(testing::TempDir()) / "handlejson_restart.db";
  std::filesystem::remove(file);
  PlayerPrefs::Open(file);
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"Keep", "file:///keep.mp3", 0, 0}));
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"Gone", "file:///gone.mp3", 0, 0}));
  HandleJson::UpdateNewScoreMyMusicSong(900, 0, "file:///keep.mp3");

  // A new run: the list is not loaded yet when the removal comes.
  PlayerPrefs::Close();
  HandleJson::Unload();
  PlayerPrefs::Open(file);
  HandleJson::DeleteLocalSong("file:///gone.mp3");

  PlayerPrefs::Close();
  HandleJson::Unload();
  PlayerPrefs::Open(file);
  const auto& list = HandleJson::GetListLocalSong();
  ASSERT_EQ(list.size(), 1u);
  LocalItemInfo kept("Keep", "file:///keep.mp3", 900, 0);
  kept.played = 1;  // the one own song played
  EXPECT_EQ(list[0], kept);
  PlayerPrefs::Close();
  std::filesystem::remove(file);
}

TEST_F(HandleJsonTest, DuplicateTitlesAreRefused) {
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"A", "file:///a.mp3", 0, 0}));
  const std::string once = Stored();
  EXPECT_FALSE(HandleJson::SaveNewMyMusicSong({"A", "file:///other/a.mp3", 0, 0}));
  EXPECT_EQ(Stored(), once);
  EXPECT_TRUE(HandleJson::SaveNewMyMusicSong({"a", "file:///lower.mp3", 0, 0}));  // case counts
  EXPECT_EQ(HandleJson::GetListLocalSong().size(), 2u);
  EXPECT_TRUE(HandleJson::CheckDuplicate(HandleJson::GetListLocalSong(), {"a", "", 0, 0}));
  EXPECT_FALSE(HandleJson::CheckDuplicate(HandleJson::GetListLocalSong(), {"A ", "", 0, 0}));
}

TEST_F(HandleJsonTest, OneTitleByTwoArtistsIsTwoSongs) {
  LocalItemInfo intro("Intro", "file:///a/intro.mp3");
  intro.artist = "Band A";
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong(intro));
  LocalItemInfo other("Intro", "file:///b/intro.mp3");
  other.artist = "Band B";
  EXPECT_TRUE(HandleJson::SaveNewMyMusicSong(other));
  LocalItemInfo sameArtist("Intro", "file:///c/intro.flac");
  sameArtist.artist = "Band A";
  EXPECT_FALSE(HandleJson::SaveNewMyMusicSong(sameArtist));
  LocalItemInfo sameFile("Other Title", "file:///a/intro.mp3");
  EXPECT_FALSE(HandleJson::SaveNewMyMusicSong(sameFile));
  EXPECT_EQ(HandleJson::GetListLocalSong().size(), 2u);
}

TEST_F(HandleJsonTest, TagFactsAndPlayOrderAreAddedMembersThatOlderListsLackAndOlderGamesIgnore) {
  // A list stored before songs had tags reads as it did.
  Store(R"([{"title":"Old","url":"file:///old.mp3","point":70,"star":0}])");
  ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);
  EXPECT_EQ(HandleJson::GetListLocalSong()[0], LocalItemInfo("Old", "file:///old.mp3", 70, 0));

  LocalItemInfo tagged("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "file:///new.ogg");  // "שלום"
  tagged.artist = "Artist \"A\"";
  tagged.album = "Album";
  tagged.lengthMs = 215000;
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong(tagged));
  // The first four members stay first and unchanged; an untagged record gains nothing.
  EXPECT_EQ(Stored(), R"([{"title":"Old","url":"file:///old.mp3","point":70,"star":0},)"
                      R"({"title":"שלום","url":"file:///new.ogg","point":0,"star":0,)"
                      R"("artist":"Artist \"A\"","album":"Album","length":215000}])");

  // Each finished play marks its song as the latest played, in the same change as its score.
  HandleJson::UpdateNewScoreMyMusicSong(10, 0, "file:///new.ogg");
  HandleJson::UpdateNewScoreMyMusicSong(5, 0, "file:///old.mp3");
  HandleJson::UpdateNewScoreMyMusicSong(20, 0, "file:///new.ogg");
  HandleJson::Unload();
  const auto& list = HandleJson::GetListLocalSong();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].played, 2);
  EXPECT_EQ(list[1].played, 3);
  EXPECT_EQ(list[1].lengthMs, 215000);
  EXPECT_EQ(list[1].artist, "Artist \"A\"");
  EXPECT_EQ(list[1].point, 20);
  EXPECT_EQ(ReadLocalSongs(WriteLocalSongs(list)), list);
}

TEST_F(HandleJsonTest, BestPointsOnlyGoUp) {
  ASSERT_TRUE(HandleJson::SaveNewList({{"S", "file:///s.mp3", 5000, 0}, {"T", "file:///s.mp3", 1, 0}}));
  // The same list spaced out: shows whether it was stored again.
  const std::string marker = " " + Stored();
  PlayerPrefs::SetString(HandleJson::LOCAL_SONG_SAVE, marker);
  HandleJson::UpdateNewScoreMyMusicSong(3000, 3, "file:///s.mp3");
  EXPECT_NE(Stored(), marker);
  EXPECT_EQ(HandleJson::GetScoreByPath("file:///s.mp3"), 5000);
  HandleJson::UpdateNewScoreMyMusicSong(7000, 3, "file:///s.mp3");
  const auto& list = HandleJson::GetListLocalSong();
  EXPECT_EQ(list[0].point, 7000);
  EXPECT_EQ(list[0].star, 0);
  EXPECT_EQ(list[1].point, 1);  // only the first record at that location

  const std::string before = Stored();
  HandleJson::UpdateNewScoreMyMusicSong(9000, 0, "file:///nowhere.mp3");
  HandleJson::DeleteLocalSong("file:///nowhere.mp3");
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(HandleJson::GetScoreByPath("file:///nowhere.mp3"), 0);
}

TEST_F(HandleJsonTest, ScoreLookupDoesNotLoadTheList) {
  Store(R"([{"title":"S","url":"file:///s.mp3","point":42,"star":0}])");
  EXPECT_EQ(HandleJson::GetScoreByPath("file:///s.mp3"), 0);
  HandleJson::GetListLocalSong();
  EXPECT_EQ(HandleJson::GetScoreByPath("file:///s.mp3"), 42);
}

TEST_F(HandleJsonTest, RemovalTakesEveryRecordAtTheLocation) {
  ASSERT_TRUE(HandleJson::SaveNewList(
      {{"A", "file:///x.mp3", 1, 0}, {"B", "file:///y.mp3", 2, 0}, {"C", "file:///x.mp3", 3, 0}}));
  HandleJson::DeleteLocalSong("file:///x.mp3");
  HandleJson::Unload();
  ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);
  EXPECT_EQ(HandleJson::GetListLocalSong()[0].title, "B");
}

TEST_F(HandleJsonTest, MemberNamesMatchWithoutCase) {
  Store(R"([{"TITLE":"Upper","Url":"file:///u.mp3","POINT":5,"Star":1,"cover":"x.png"},)"
        R"({"title":"Sparse"},{"point":null,"url":"file:///n.mp3"}])");
  const auto& list = HandleJson::GetListLocalSong();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], LocalItemInfo("Upper", "file:///u.mp3", 5, 1));
  EXPECT_EQ(list[1], LocalItemInfo("Sparse", "", 0, 0));
  EXPECT_EQ(list[2], LocalItemInfo("", "file:///n.mp3", 0, 0));
  // Written back with the game's own names and order.
  ASSERT_TRUE(HandleJson::SaveNewList(list));
  EXPECT_TRUE(Stored().starts_with(R"([{"title":"Upper","url":"file:///u.mp3","point":5,"star":1},)"))
      << Stored();
}

TEST_F(HandleJsonTest, UnreadableTextIsLoggedAndKeptUntilASaveWhichSetsItAside) {
  const char* unreadable[] = {
      "not json at all",
      R"([{"title":"cut off")",
      R"({"title":"A","url":"file:///a.mp3","point":0,"star":0})",
      "[1, 2]",
      R"([{"title":5}])",
      R"([{"title":"A","point":"12"}])",
      R"([{"title":"A","point":1.5}])",
      R"([{"title":"A","point":4294967296}])",
      "\xff\xfe[]",
  };
  for (const char* text : unreadable) {
    SCOPED_TRACE(text);
    Store(text);
    {
      ScopedLogCapture log;
      EXPECT_TRUE(HandleJson::GetListLocalSong().empty());
      EXPECT_TRUE(log.Contains("Cann't deserialize json "));
    }
    EXPECT_EQ(Stored(), text);
    EXPECT_EQ(HandleJson::GetScoreByPath("file:///a.mp3"), 0);

    ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"New", "file:///new.mp3", 0, 0}));
    EXPECT_EQ(Stored(), R"([{"title":"New","url":"file:///new.mp3","point":0,"star":0}])");
    EXPECT_EQ(PlayerPrefs::GetString(HandleJson::UNREADABLE_SAVE), text);
  }
  // A readable text is never copied aside.
  PlayerPrefs::DeleteKey(HandleJson::UNREADABLE_SAVE);
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"Other", "file:///o.mp3", 0, 0}));
  EXPECT_FALSE(PlayerPrefs::HasKey(HandleJson::UNREADABLE_SAVE));
}

TEST_F(HandleJsonTest, TextThatIsNotUtf8IsStoredAsValidJson) {
  ScopedLogCapture log;
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"bad \xC3 byte", "file:///bad\xFF.mp3", 0, 0}));
  EXPECT_TRUE(log.Contains("not UTF-8"));
  HandleJson::Unload();
  ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);
  EXPECT_EQ(HandleJson::GetListLocalSong()[0].title, "bad \xEF\xBF\xBD byte");
}

// A location names the file by the bytes of its path, so it must come back
// exactly; older records, and readers that do not know "urlBytes", still read.
TEST_F(HandleJsonTest, LocationsThatAreNotUtf8AreStoredLosslessly) {
  const std::string location = "file:///music/caf\xE9 100%.mp3";
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"Caf\xC3\xA9", location, 0, 0}));
  EXPECT_EQ(Stored(),
            "[{\"title\":\"Caf\xC3\xA9\",\"url\":\"file:///music/caf\xEF\xBF\xBD 100%.mp3\",\"point\":0,\"star\":0,"
            "\"urlBytes\":\"file:///music/caf%E9 100%25.mp3\"}]");
  HandleJson::Unload();
  ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);
  EXPECT_EQ(HandleJson::GetListLocalSong()[0].url, location);

  // Matched on the real path: the same file again is a duplicate, whatever its title.
  EXPECT_FALSE(HandleJson::SaveNewMyMusicSong({"Other title", location, 0, 0}));
  HandleJson::UpdateNewScoreMyMusicSong(300, 0, location);
  EXPECT_EQ(HandleJson::GetScoreByPath(location), 300);
  HandleJson::DeleteLocalSong(location);
  EXPECT_TRUE(HandleJson::GetListLocalSong().empty());

  Store(R"([{"title":"Old","url":"file:///old.mp3","point":7,"star":0}])");
  EXPECT_EQ(HandleJson::GetListLocalSong().at(0), LocalItemInfo("Old", "file:///old.mp3", 7, 0));
  Store(R"([{"title":"Bad escape","url":"file:///x.mp3","point":0,"star":0,"urlbytes":"file:///%G"}])");
  EXPECT_EQ(HandleJson::GetListLocalSong().at(0).url, "file:///x.mp3");
}

// A second store on the same file stands for another process of the game
// (an import from the command line while the game runs).
class HandleJsonSharedStoreTest : public HandleJsonTest {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-ownsongs-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    PlayerPrefs::Open(dir_ / "settings.db");
    HandleJson::Unload();
    other_ = std::make_unique<KeyValueStore>(dir_ / "settings.db");
  }
  void TearDown() override {
    other_.reset();
    HandleJsonTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // What the other process's own list change does.
  void OtherProcess(const std::function<void(std::vector<LocalItemInfo>&)>& change) {
    ASSERT_TRUE(other_->Transact([&](KeyValueStore::Transaction& t) {
      auto list = ReadLocalSongs(t.GetString(HandleJson::LOCAL_SONG_SAVE, "[]")).value();
      change(list);
      t.Set(HandleJson::LOCAL_SONG_SAVE, WriteLocalSongs(list));
      return true;
    }));
  }
  static std::vector<std::string> Titles(const std::vector<LocalItemInfo>& list) {
    std::vector<std::string> titles;
    for (const auto& item : list) titles.push_back(item.title);
    return titles;
  }
  std::vector<std::string> StoredTitles() {
    return Titles(ReadLocalSongs(KeyValueStore(dir_ / "settings.db").GetString(HandleJson::LOCAL_SONG_SAVE)).value());
  }
  std::filesystem::path dir_;
  std::unique_ptr<KeyValueStore> other_;
};

TEST_F(HandleJsonSharedStoreTest, ChangesOfAnotherProcessSurviveEveryChangeOfOurs) {
  using Titles = std::vector<std::string>;
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"A", "file:///a.mp3", 0, 0}));
  ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);

  OtherProcess([](auto& list) { list.push_back({"B", "file:///b.mp3", 0, 0}); });
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"C", "file:///c.mp3", 0, 0}));
  EXPECT_EQ(StoredTitles(), (Titles{"A", "B", "C"}));

  // A title stored elsewhere meanwhile counts as a duplicate.
  OtherProcess([](auto& list) { list.push_back({"D", "file:///d.mp3", 0, 0}); });
  EXPECT_FALSE(HandleJson::SaveNewMyMusicSong({"D", "file:///d2.mp3", 0, 0}));
  EXPECT_EQ(StoredTitles(), (Titles{"A", "B", "C", "D"}));

  OtherProcess([](auto& list) { list.push_back({"E", "file:///e.mp3", 0, 0}); });
  HandleJson::UpdateNewScoreMyMusicSong(700, 0, "file:///a.mp3");
  OtherProcess([](auto& list) { list.push_back({"F", "file:///f.mp3", 0, 0}); });
  HandleJson::DeleteLocalSong("file:///c.mp3");
  EXPECT_EQ(StoredTitles(), (Titles{"A", "B", "D", "E", "F"}));
  EXPECT_EQ(HandleJson::GetScoreByPath("file:///a.mp3"), 700);

  // A score stored by the other process is not undone by a lower one of ours.
  OtherProcess([](auto& list) { list[0].point = 900; });
  HandleJson::UpdateNewScoreMyMusicSong(800, 0, "file:///a.mp3");
  EXPECT_EQ(HandleJson::GetScoreByPath("file:///a.mp3"), 900);
}

TEST_F(HandleJsonSharedStoreTest, TheListShowsSongsAnotherProcessAdded) {
  EXPECT_TRUE(HandleJson::GetListLocalSong().empty());
  OtherProcess([](auto& list) { list.push_back({"B", "file:///b.mp3", 0, 0}); });
  EXPECT_EQ(Titles(HandleJson::GetListLocalSong()), std::vector<std::string>{"B"});
  OtherProcess([](auto& list) { list.push_back({"C", "file:///c.mp3", 0, 0}); });
  EXPECT_EQ(Titles(HandleJson::GetListLocalSong()), (std::vector<std::string>{"B", "C"}));
  OtherProcess([](auto& list) { list.erase(list.begin()); });
  EXPECT_EQ(Titles(HandleJson::GetListLocalSong()), std::vector<std::string>{"C"});
}

// Real processes on one data folder at once, each doing what a process of the
// game does to it: two import songs, one deletes songs, one stores the scores
// of finished plays and one saves settings. Nothing any of them did is lost.
TEST_F(HandleJsonSharedStoreTest, ProcessesChangingTheListAtOnceLoseNothing) {
  constexpr int kEach = 12;
  auto url = [](const std::string& kind, int i) { return "file:///songs/" + kind + "-" + std::to_string(i) + ".mp3"; };
  std::vector<LocalItemInfo> seeded;
  for (int i = 0; i < kEach; ++i) {
    seeded.push_back({"doomed " + std::to_string(i), url("doomed", i), 0, 0});
    seeded.push_back({"played " + std::to_string(i), url("played", i), 0, 0});
  }
  ASSERT_TRUE(HandleJson::SaveNewList(seeded));
  other_.reset();
  PlayerPrefs::OpenInMemory();  // no connection to the file crosses the fork
  HandleJson::Unload();

  const std::filesystem::path file = dir_ / "settings.db";
  const std::vector<std::function<bool(int)>> roles = {
      [&](int i) { return HandleJson::SaveNewMyMusicSong({"first " + std::to_string(i), url("first", i), 0, 0}); },
      [&](int i) { return HandleJson::SaveNewMyMusicSong({"second " + std::to_string(i), url("second", i), 0, 0}); },
      [&](int i) {
        HandleJson::DeleteLocalSong(url("doomed", i));
        return true;
      },
      [&](int i) { return HandleJson::UpdateNewScoreMyMusicSong(1000 + i, 0, url("played", i)); },
      [&](int i) {
        PlayerPrefs::SetInt("p_gold", i);
        return PlayerPrefs::Save();
      },
  };
  std::vector<pid_t> children;
  for (const auto& role : roles) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PlayerPrefs::Open(file);
      HandleJson::Unload();
      bool ok = true;
      for (int i = 0; i < kEach; ++i) ok = role(i) && ok;
      PlayerPrefs::Close();
      _exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a process's change was refused";
  }

  KeyValueStore stored(file);
  const auto list = ReadLocalSongs(stored.GetString(HandleJson::LOCAL_SONG_SAVE)).value();
  auto pointsAt = [&](const std::string& where) -> std::optional<std::int32_t> {
    for (const auto& item : list)
      if (item.url == where) return item.point;
    return std::nullopt;
  };
  for (int i = 0; i < kEach; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(pointsAt(url("first", i))) << "an import was lost";
    EXPECT_TRUE(pointsAt(url("second", i))) << "an import was lost";
    EXPECT_FALSE(pointsAt(url("doomed", i))) << "a deletion was undone";
    EXPECT_EQ(pointsAt(url("played", i)), 1000 + i) << "a score was lost";
  }
  EXPECT_EQ(list.size(), static_cast<std::size_t>(3 * kEach));
  EXPECT_EQ(stored.GetInt("p_gold"), kEach - 1);
}

}  // namespace
}  // namespace vt
