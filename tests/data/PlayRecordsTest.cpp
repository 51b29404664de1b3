// What a finished play leaves in the store, by game type: a catalogue song
// mode's best stars and points, an own song's best points, nothing for a
// match, and nothing for a result that names no known song.
#include "data/PlayRecords.h"

#include <gtest/gtest.h>

#include "data/GameDataScriptable.h"
#include "data/HandleJson.h"
#include "core/PrefsKey.h"
#include "data/LeagueRecord.h"
#include "support/ScriptedDraws.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

// Start state for the tests: a catalogue with song 7, whose modes 0 to 3 have ids 70 to 73, and
// one own song with 5000 best points.
class PlayRecordsTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    HandleJson::Unload();
    // SetUp also runs again inside a test, once per table row, on the same catalogue object;
    // without the clear the songs would pile up.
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
    // An own song is matched by its location; the rows for this type pass songId 0.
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
    // Repeats the fixture's start by hand, so that a best stored by one row does not become the
    // bar for the next.
    SetUp();
    Mode(2).Star(2);
    Mode(2).Point(300);
    // The result tells whether the play named a known song, not whether a best improved: the worse
    // plays and the match return true. Stars and points are judged apart, so 3 stars with 200
    // points against a best of 2 and 300 leaves 3 and 300. Mode 4 is refused because song 7 has
    // modes 0 to 3.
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
  // other.ogg is not in the list, and finishing a play does not add a record for it.
  EXPECT_FALSE(PlayRecords::Store(result, catalogue));
  EXPECT_EQ(PlayerPrefs::GetString(HandleJson::LOCAL_SONG_SAVE), before);
}

TEST_F(PlayRecordsTest, FinishedPlaysKeepTheRecordAnOpponentMeasuresItselfAgainst) {
  EXPECT_FALSE(PlayRecords::Experience(7, 2));
  PlayResult result = Result(ModePlay::Normal, 7, 2, 90, 1);
  result.nodes = 120;
  result.maxCombo = 40;
  result.misses = 30;
  result.perfect = 70;
  result.great = 20;
  ASSERT_TRUE(PlayRecords::Store(result, catalogue));
  const auto record = PlayRecords::Experience(7, 2);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->idSong, 7);
  EXPECT_EQ(record->level, 2);
  EXPECT_EQ(record->totalNode, 120);
  EXPECT_EQ(record->countMaxCombo, 40);
  EXPECT_EQ(record->countMiss, 30);
  EXPECT_EQ(record->countPerfect, 70);
  EXPECT_EQ(record->countGreat, 20);
  EXPECT_FALSE(PlayRecords::Experience(7, 1)) << "another mode has no record";
  // A play that met no node leaves the record as it was; a damaged one reads as none.
  PlayResult empty = Result(ModePlay::Normal, 7, 2, 0, 0);
  ASSERT_TRUE(PlayRecords::Store(empty, catalogue));
  EXPECT_EQ(PlayRecords::Experience(7, 2)->totalNode, 120);
  // The record is keyed by the mode's id, 70 + 2 = 72, not by song and mode number. Text that does
  // not parse counts as no record.
  PlayerPrefs::SetString(PrefsKey::WithId(PrefsKey::SONG_EXPERIENCE, 72), "12,x");
  EXPECT_FALSE(PlayRecords::Experience(7, 2));
}

TEST_F(PlayRecordsTest, FinishedPlaysAndWinsUnlockTheMatches) {
  // The same play is stored over and over: after the first it improves nothing, yet it still
  // counts towards the unlock.
  for (int i = 0; i < PlayRecords::kPlaysToUnlockVersus; ++i) {
    EXPECT_FALSE(PlayRecords::VersusUnlocked()) << i;
    ASSERT_TRUE(PlayRecords::Store(Result(ModePlay::Normal, 7, 0, 10, 0), catalogue));
  }
  EXPECT_TRUE(PlayRecords::VersusUnlocked());

  struct Match {
    int points, opponentPoints, maxCombo, opponentCombo;
    bool win;
  };
  // More points win whatever the combos: 40 to 50 loses even with combo 9 against 5. Equal points
  // go to the longer combo (6 against 5), and a full tie counts as no win.
  const Match matches[] = {{50, 40, 5, 9, true}, {40, 50, 9, 5, false}, {50, 50, 6, 5, true}, {50, 50, 5, 5, false}};
  int wins = 0, total = 0;
  for (const Match& m : matches) {
    PlayResult result = Result(ModePlay::PvP, 7, 1, m.points, 0);
    result.maxCombo = m.maxCombo;
    result.opponent = MatchSide{"Rook", "", m.opponentPoints, m.opponentCombo, 0, 0, 0};
    EXPECT_EQ(result.WonMatch(), m.win);
    ASSERT_TRUE(PlayRecords::Store(result, catalogue));
    wins += m.win;
    ++total;
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PVP_WIN_COUNT), wins);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PVP_TOTAL_MATCH), total);
    // Losses raise the total but not the wins, and the league depends on the wins alone.
    EXPECT_EQ(PlayRecords::LeagueUnlocked(), wins >= PlayRecords::kWinsToUnlockLeague);
    EXPECT_EQ(Mode(1).Point(), 0) << "a match keeps no best points";
  }
}

TEST_F(PlayRecordsTest, LeagueRoundsAdvanceTheStoredLeagueAndPayTheChampion) {
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 100);
  ScriptedDraws seat({2});
  ASSERT_TRUE(LeagueRecord::Open(100, {"Ana", {}, {}}, seat));
  // Opening the league takes 100 out of the 100 gold, so whatever is there at the end came from
  // the prize.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 0);
  PlayResult won = Result(ModePlay::Champion, 7, 0, 50, 0);
  won.opponent = MatchSide{"Rook", "", 10, 3, 0, 0, 0};
  const char* rounds[] = {"FIRST ROUND", "SEMI ROUND", "FINAL ROUND"};
  for (int r = 0; r < 3; ++r) {
    ScriptedDraws coins;
    const auto outcome = PlayRecords::StoreLeagueRound(won, coins);
    ASSERT_TRUE(outcome) << r;
    EXPECT_EQ(outcome->round, rounds[r]);
    EXPECT_EQ(outcome->over, r == 2);
    EXPECT_EQ(outcome->champion, r == 2);
    // The first two wins pay nothing; the third ends the league, names the champion and pays 720
    // into the empty purse.
    EXPECT_EQ(outcome->prize, r == 2 ? 720 : 0);
  }
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 720);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::LEAGUE_TITLES), 1);
  EXPECT_EQ(LeagueRecord::Load().state, CLState::Close);
  ScriptedDraws coins;
  // A further win after the league has closed must be refused, or the prize could be paid twice.
  EXPECT_FALSE(PlayRecords::StoreLeagueRound(won, coins)) << "no league is open any more";
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 720);
}

}  // namespace
}  // namespace vt
