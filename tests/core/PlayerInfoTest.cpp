/*
 * Checks that a profile reads name and gold from PlayerPrefs on each call, while the star and
 * point totals come from functions given to its constructor. The totals differ in timing: stars
 * are read once and kept, points are read every time.
 */
#include <gtest/gtest.h>

#include "core/PlayerInfo.h"
#include "PrefsFixture.h"
#include "core/PrefsKey.h"
#include "platform/KeyValueStore.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

using PlayerInfoTest = PrefsFixture;

TEST_F(PlayerInfoTest, FreshProfileAndStoredValues) {
  // Without total functions both totals are zero.
  PlayerInfo info({}, nullptr, nullptr);
  EXPECT_EQ(info.Name(), "Player");
  EXPECT_EQ(info.Gold(), 0);
  EXPECT_EQ(info.TotalStar(), 0);
  EXPECT_EQ(info.TotalPoint(), 0);
  PlayerPrefs::SetString(PrefsKey::PLAYER_NAME, "Ana");
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 75);
  EXPECT_EQ(info.Name(), "Ana");
  EXPECT_EQ(info.Gold(), 75);
}

TEST_F(PlayerInfoTest, GoldIsSavedAtOnceAndTakesAnyValue) {
  const auto file = UseStoreFile();
  PlayerInfo info({}, nullptr, nullptr);
  // Negative gold is stored as it is, not clamped. The fallback 999 is none of these values, so a
  // missing key cannot pass.
  for (int gold : {120, -30, 0}) {
    info.SetGold(gold);
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
    EXPECT_EQ(KeyValueStore(file).GetInt(PrefsKey::PLAYER_GOLD, 999), gold);
    EXPECT_EQ(info.Gold(), gold);
  }
  // A second profile reads the same stored gold.
  EXPECT_EQ(PlayerInfo({1, 2}, nullptr, nullptr).Gold(), 0);
}

TEST_F(PlayerInfoTest, StarTotalIsTakenOnceWhilePointTotalIsLive) {
  int stars = 5, points = 100, starReads = 0;
  PlayerInfo info({101, 102, 103}, [&] { ++starReads; return stars; }, [&] { return points; });
  // Construction alone must not call the star function; the first TotalStar does.
  EXPECT_EQ(starReads, 0);
  EXPECT_EQ(info.TotalStar(), 5);
  EXPECT_EQ(info.TotalPoint(), 100);
  stars = 8;  // stars won later in the run
  points = 250;
  EXPECT_EQ(info.TotalStar(), 5);
  EXPECT_EQ(info.TotalPoint(), 250);
  EXPECT_EQ(starReads, 1);
}

}  // namespace
}  // namespace vt
