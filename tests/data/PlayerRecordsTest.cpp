// The records the RANKING screen lists: the song modes played with their best
// points, stars and medal, best first, the own songs apart, and the match
// counters and league titles.
#include "data/PlayerRecords.h"

#include <gtest/gtest.h>

#include "core/PrefsKey.h"
#include "data/GameDataScriptable.h"
#include "data/HandleJson.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

TEST(PlayerRecordsTest, ListsPlayedModesBestFirstWithMedalsAndOwnSongsApart) {
  PlayerPrefs::OpenInMemory();
  HandleJson::Unload();
  GameDataScriptable catalogue;
  SongItemInfo song;
  song.id = 3;
  song.title = "Neon";
  const SongLevel levels[] = {SongLevel::Easy, SongLevel::Normal, SongLevel::Hard};
  for (int i = 0; i < 3; ++i) {
    Song mode;
    mode.id = 30 + i;
    mode.ModeDifficult = levels[i];
    song.mode.push_back(mode);
  }
  catalogue.ListSong.push_back(std::move(song));
  Song* modes = catalogue.ListSong[0].mode.data();
  modes[0].Point(120);
  modes[0].Star(3);
  modes[2].Point(480);
  modes[2].Star(1);
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"Mine", "file:///m.ogg", 75, 0}));
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong({"Unplayed", "file:///u.ogg", 0, 0}));
  PlayerPrefs::SetInt(PrefsKey::PVP_WIN_COUNT, 2);
  PlayerPrefs::SetInt(PrefsKey::PVP_TOTAL_MATCH, 5);
  PlayerPrefs::SetInt(PrefsKey::LEAGUE_TITLES, 1);

  const PlayerRecordsSummary summary = ReadPlayerRecords(catalogue);
  ASSERT_EQ(summary.songs.size(), 2u) << "the unplayed mode is left out";
  EXPECT_EQ(summary.songs[0].mode, "Hard");
  EXPECT_EQ(summary.songs[0].points, 480);
  EXPECT_EQ(summary.songs[0].medal, "BRONZE");
  EXPECT_EQ(summary.songs[1].mode, "Easy");
  EXPECT_EQ(summary.songs[1].medal, "GOLD");
  EXPECT_EQ(summary.totalPoints, 600);
  ASSERT_EQ(summary.ownSongs.size(), 1u);
  EXPECT_EQ(summary.ownSongs[0].title, "Mine");
  EXPECT_EQ(summary.versusWins, 2);
  EXPECT_EQ(summary.versusMatches, 5);
  EXPECT_EQ(summary.leagueTitles, 1);
  const std::pair<int, const char*> medals[] = {{0, ""}, {1, "BRONZE"}, {2, "SILVER"}, {3, "GOLD"}};
  for (auto [stars, medal] : medals) EXPECT_EQ(MedalOf(stars), medal);
  HandleJson::Unload();
}

}  // namespace
}  // namespace vt
