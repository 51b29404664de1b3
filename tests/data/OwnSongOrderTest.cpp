// The own-music list as browsed: search by title and artist across scripts
// and accents, each sort in its order with ties kept in the order added, and
// an import appended without a rebuild.
#include "data/OwnSongOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

LocalItemInfo Song(std::string title, std::string artist, int lengthMs, int point, long long played) {
  LocalItemInfo song(std::move(title), "file:///m/" + std::to_string(lengthMs) + std::to_string(point), point, 0);
  song.artist = std::move(artist);
  song.lengthMs = lengthMs;
  song.played = played;
  return song;
}

class OwnSongOrderTest : public testing::Test {
 protected:
  void SetUp() override {
    songs = {
        Song("Bohemian Rhapsody", "Queen", 354000, 900, 2),                                    // 0
        Song("Halo", "Beyonc\xC3\xA9", 261000, 0, 0),                                          // 1
        Song("\xD0\x9A\xD0\xB0\xD1\x82\xD1\x8E\xD1\x88\xD0\xB0", "", 180000, 900, 0),          // 2 Катюша
        Song("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "Ofra", 0, 50, 3),                            // 3 שלום
        Song("halo", "Queen", 261000, 10, 1),                                                  // 4
    };
    order.Reset(songs);
  }
  std::vector<LocalItemInfo> songs;
  OwnSongOrder order;
};

TEST_F(OwnSongOrderTest, SearchFindsTitlesAndArtistsHoweverTheyAreTyped) {
  struct Case {
    const char* query;
    std::vector<int> found;
  };
  const Case cases[] = {
      {"", {0, 1, 2, 3, 4}},
      {"HALO", {1, 4}},
      {"beyonce", {1}},                                      // no accent typed
      {"BEYONC\xC3\x89", {1}},                               // É typed
      {"queen", {0, 4}},                                     // by artist
      {"queen halo", {4}},                                   // a word of each
      {"\xD0\xBA\xD0\xB0\xD1\x82", {2}},                     // "кат"
      {"\xD0\x9A\xD0\x90\xD0\xA2", {2}},                     // "КАТ"
      {"\xD7\xA9\xD7\x9C", {3}},                             // Hebrew
      {"rhapsody waltz", {}},
      {"   ", {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(order.Query(c.query, OwnSongSort::Added), c.found) << c.query;
}

TEST_F(OwnSongOrderTest, EachSortOrdersAndKeepsTiesInTheOrderAdded) {
  struct Case {
    OwnSongSort sort;
    std::vector<int> order;
  };
  const Case cases[] = {
      {OwnSongSort::Added, {0, 1, 2, 3, 4}},
      // "halo" and "Halo" fold alike: the one added first stays first.
      {OwnSongSort::Title, {0, 1, 4, 2, 3}},
      // Beyoncé, Ofra, Queen (title within), no artist last.
      {OwnSongSort::Artist, {1, 3, 0, 4, 2}},
      // Shortest first, ties in order added, unknown length last.
      {OwnSongSort::Length, {2, 1, 4, 0, 3}},
      {OwnSongSort::BestScore, {0, 2, 3, 4, 1}},
      {OwnSongSort::RecentlyPlayed, {3, 0, 4, 1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(order.Query("", c.sort), c.order) << OwnSongSortKey(c.sort);
  // A search keeps the sort.
  EXPECT_EQ(order.Query("halo", OwnSongSort::BestScore), (std::vector<int>{4, 1}));
}

TEST_F(OwnSongOrderTest, AnImportIsAppendedAndAPlayRefreshesItsRecord) {
  ASSERT_EQ(order.Query("", OwnSongSort::Title).size(), 5u);  // the title order is now kept
  order.Append(Song("Aaa First", "Zed", 1000, 0, 0));
  EXPECT_EQ(order.size(), 6u);
  EXPECT_EQ(order.Query("", OwnSongSort::Title).front(), 5);
  EXPECT_EQ(order.Query("zed", OwnSongSort::Added), std::vector<int>{5});

  songs[1].point = 5000;
  songs[1].played = 9;
  order.Refresh(1, songs[1]);
  EXPECT_EQ(order.Query("", OwnSongSort::BestScore).front(), 1);
  EXPECT_EQ(order.Query("", OwnSongSort::RecentlyPlayed).front(), 1);
  order.Refresh(99, songs[1]);  // no such record: nothing happens
  EXPECT_EQ(order.size(), 6u);
  EXPECT_NE(NextOwnSongSort(OwnSongSort::RecentlyPlayed), OwnSongSort::RecentlyPlayed);
  EXPECT_EQ(NextOwnSongSort(OwnSongSort::RecentlyPlayed), OwnSongSort::Added);
}

}  // namespace
}  // namespace vt
