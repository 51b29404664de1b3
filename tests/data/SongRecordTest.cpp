#include <gtest/gtest.h>

#include "data/Song.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

class SongRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    song.id = 12;
  }
  Song song;
};

TEST_F(SongRecordTest, KeysAreThePrefixFollowedByTheId) {
  EXPECT_EQ(song.StarKey(), "songmodestar12");
  EXPECT_EQ(song.PointKey(), "songmodepoint12");
  EXPECT_EQ(song.UnlockKey(), "12");
}

TEST_F(SongRecordTest, BestStarsOnlyRise) {
  PlayerPrefs::SetInt("songmodestar12", 3);
  song.Star(2);
  EXPECT_EQ(PlayerPrefs::GetInt("songmodestar12"), 3);
  EXPECT_EQ(song.Star(), 3);

  Song other;
  other.id = 13;
  PlayerPrefs::SetInt("songmodestar13", 2);
  other.Star(3);
  EXPECT_EQ(PlayerPrefs::GetInt("songmodestar13"), 3);
  EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
}

TEST_F(SongRecordTest, BestPointsStartAtZeroAndKeepOnlyImprovements) {
  EXPECT_EQ(song.Point(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("songmodepoint12"));
  song.Point(0);
  EXPECT_FALSE(PlayerPrefs::HasKey("songmodepoint12"));
  song.Point(250);
  song.Point(240);
  EXPECT_EQ(PlayerPrefs::GetInt("songmodepoint12"), 250);
  EXPECT_EQ(song.Point(), 250);
}

TEST_F(SongRecordTest, EveryModeCountsAsUnlockedWhateverItsFlag) {
  song.infoUnlock.price = 500;
  EXPECT_TRUE(song.Unlock());
  song.Unlock(false);
  EXPECT_TRUE(song.Unlock());
  EXPECT_EQ(PlayerPrefs::GetInt("12", -1), 0);
  song.Unlock(true);
  EXPECT_EQ(PlayerPrefs::GetInt("12"), 1);
  EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
}

}  // namespace
}  // namespace vt
