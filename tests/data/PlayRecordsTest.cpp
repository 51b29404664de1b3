// What a finished play leaves in the store, by game type: a catalogue song
// mode's best stars and points, an own song's best points, nothing for a
// match, and nothing for a result that names no known song.
#include "data/PlayRecords.h"

#include <gtest/gtest.h>

#include "data/GameDataScriptable.h"
#include "data/HandleJson.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

class PlayRecordsTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    HandleJson::Unload();
    catalogue.ListSong.clear();
    SongItemInfo song;
    song.id = 7;
    for (int i = 0; i < 4; ++i) {
      Song mode;
      mode.id = 70 + i;
      song.mode.push_back(mode);
    }
    catalogue.ListSong.push_back(std::move(song));
    ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"Mine", "file:///music/mine.ogg", 5000, 0}));
  }
  void TearDown() override {
    PlayerPrefs::OpenInMemory();
    HandleJson::Unload();
  }
  Song& Mode(int i) { return catalogue.ListSong[0].mode[i]; }
  static PlayResult Result(ModePlay type, int songId, int mode, int points, int stars) {
    PlayResult result;
    result.gameType = type;
    result.songId = songId;
    result.mode = mode;
    result.points = points;
    result.stars = stars;
    if (type == ModePlay::LocalFile) result.location = "file:///music/mine.ogg";
    return result;
  }

  GameDataScriptable catalogue;
};

TEST_F(PlayRecordsTest, EachGameTypeStoresItsOwnRecordKeepingOnlyImprovements) {
  struct Case {
    const char* name;
    PlayResult result;
    bool stored;
    int modeStars, modePoints;  // song 7 mode 2 afterwards
    int ownPoints;              // the own song's best afterwards
  };
  // Song 7 mode 2 starts at 2 stars and 300 points, the own song at 5000.
  const Case cases[] = {
      {"better catalogue play", Result(ModePlay::Normal, 7, 2, 900, 3), true, 3, 900, 5000},
      {"worse catalogue play", Result(ModePlay::Normal, 7, 2, 100, 1), true, 2, 300, 5000},
      {"more stars, fewer points", Result(ModePlay::Normal, 7, 2, 200, 3), true, 3, 300, 5000},
      {"better own song", Result(ModePlay::LocalFile, 0, 2, 7000, 3), true, 2, 300, 7000},
      {"worse own song", Result(ModePlay::LocalFile, 0, 2, 3000, 3), true, 2, 300, 5000},
      {"a match", Result(ModePlay::PvP, 7, 2, 9999, 3), true, 2, 300, 5000},
      {"unknown song", Result(ModePlay::Normal, 8, 2, 9999, 3), false, 2, 300, 5000},
      {"unknown mode", Result(ModePlay::Normal, 7, 4, 9999, 3), false, 2, 300, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Mode(2).Star(2);
    Mode(2).Point(300);
    EXPECT_EQ(PlayRecords::Store(c.result, catalogue), c.stored);
    EXPECT_EQ(Mode(2).Star(), c.modeStars);
    EXPECT_EQ(Mode(2).Point(), c.modePoints);
    EXPECT_EQ(Mode(1).Point(), 0) << "another mode of the song is left alone";
    EXPECT_EQ(HandleJson::GetScoreByPath("file:///music/mine.ogg"), c.ownPoints);
    EXPECT_EQ(HandleJson::GetListLocalSong()[0].star, 0) << "own songs keep no stars";
    TearDown();
  }
}

TEST_F(PlayRecordsTest, AnOwnFileWithoutARecordStoresNothing) {
  PlayResult result = Result(ModePlay::LocalFile, 0, 0, 100, 0);
  result.location = "file:///music/other.ogg";
  const std::string before = PlayerPrefs::GetString(HandleJson::LOCAL_SONG_SAVE);
  EXPECT_FALSE(PlayRecords::Store(result, catalogue));
  EXPECT_EQ(PlayerPrefs::GetString(HandleJson::LOCAL_SONG_SAVE), before);
}

}  // namespace
}  // namespace vt
