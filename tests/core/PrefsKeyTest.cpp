/*
 * Guards the key strings under which everything is stored: two equal strings would make two
 * settings overwrite each other.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "core/PrefsKey.h"

namespace vt {
namespace {

TEST(PrefsKey, EveryStoredStringIsDistinct) {
  std::set<std::string> seen;
  for (const char* key : PrefsKey::Declared) EXPECT_TRUE(seen.insert(key).second) << key;
  // Adding a key to Declared means raising this number too.
  EXPECT_EQ(std::size(PrefsKey::Declared), 47u);
  // These keys go into the same set, so they must differ from the declared ones as well as from
  // each other.
  for (const char* key : {PrefsKey::SONG_MODE_STAR, PrefsKey::SONG_MODE_POINT, PrefsKey::QUEST_TAKED,
                          PrefsKey::DAILY_REWARD_TAKED, PrefsKey::REWARD_COUNT, PrefsKey::LOCAL_SONGS_DATA,
                          PrefsKey::COUNT_GOLD_REWARD_VIDEO, PrefsKey::COUNT_GOLD_REWARD_DAY,
                          PrefsKey::ACTIVE_VIBRATE, PrefsKey::VALUE_SENSITIVE, PrefsKey::IS_MUTE})
    EXPECT_TRUE(seen.insert(key).second) << key;
}

TEST(PrefsKey, IdsAreAppendedWithoutSeparator) {
  EXPECT_EQ(PrefsKey::WithId(PrefsKey::QUEST_TAKED, 7), "questtaked7");
  EXPECT_EQ(PrefsKey::WithId(PrefsKey::SONG_MODE_POINT, 1203), "songmodepoint1203");
  EXPECT_EQ(PrefsKey::WithId("", 42), "42");
}

}  // namespace
}  // namespace vt
