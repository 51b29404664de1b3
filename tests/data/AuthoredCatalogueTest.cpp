// The catalogue the game ships: it loads without a problem, holds the content
// the game promises, and every chart fits its song and gets denser with the mode.
#include <gtest/gtest.h>

#include <set>

#include "data/Catalogue.h"
#include "data/CatalogueLoader.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

class AuthoredCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    PlayerPrefs::OpenInMemory();
    auto result = LoadCatalogue(CatalogueDir(), BuiltInSongsDir());
    for (const auto& p : result.problems) ADD_FAILURE() << p.ToString();
    data = std::move(result.data);
  }
  static void TearDownTestSuite() {
    data.reset();
    PlayerPrefs::Close();
  }
  void SetUp() override { ASSERT_NE(data, nullptr); }
  static inline std::unique_ptr<GameDataScriptable> data;
};

TEST_F(AuthoredCatalogue, HoldsThePromisedContent) {
  EXPECT_GE(data->ListSong.size(), 8u);
  int builtIn = 0;
  for (const auto& s : data->ListSong) builtIn += s.HasBuiltInClip();
  EXPECT_GE(builtIn, 3);
  EXPECT_GE(data->ListSong.size() - builtIn, 5u);
  EXPECT_GE(data->airCraftShips.size(), 6u);
  EXPECT_GE(data->nodesSkin.size(), 6u);
  EXPECT_GE(data->themes.size(), 4u);
  EXPECT_GE(data->avatars.size(), 8u);
  EXPECT_EQ(data->itemsLogin.size(), 7u);
  EXPECT_GE(data->quests.size(), 12u);

  // The first start plays the song with the lowest id: it must be built in.
  const SongItemInfo* first = &data->ListSong[0];
  for (const auto& s : data->ListSong)
    if (s.id < first->id) first = &s;
  EXPECT_TRUE(first->HasBuiltInClip());

  // A mix of ways to unlock items.
  std::set<UnlockType> kinds;
  for (const auto& a : data->airCraftShips) kinds.insert(a->infoUnlock.type);
  for (const auto& n : data->nodesSkin) kinds.insert(n->infoUnlock.type);
  EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(AuthoredCatalogue, ChartsAscendStayInsideTheSongAndGetDenser) {
  for (auto& song : data->ListSong) {
    SCOPED_TRACE(song.title);
    ASSERT_GE(song.mode.size(), 4u);
    int previousCount = 0;
    for (int m = 0; m < 4; ++m) {
      Song& mode = song.mode[m];
      ASSERT_TRUE(mode.txtAssetSignNode.has_value());
      SongNodeData chart(*mode.txtAssetSignNode);
      int previous = -1;
      for (const auto& node : chart.listNode) {
        EXPECT_GT(node.index, previous);
        previous = node.index;
      }
      EXPECT_GT(chart.GetListNodeCount(), previousCount) << "mode " << m;
      previousCount = chart.GetListNodeCount();
    }
  }
}

// Every genre tab of the home screen lists songs to play: at least two, each
// with the four difficulty modes charted by chart text that parses cleanly.
TEST_F(AuthoredCatalogue, EveryGenreTabHoldsSongsWithFourChartedModes) {
  for (MusicGenre genre : {MusicGenre::EDM, MusicGenre::Pop, MusicGenre::Piano, MusicGenre::Rock, MusicGenre::Traditional}) {
    SCOPED_TRACE(MusicGenreName(genre));
    int songs = 0;
    for (auto& song : data->ListSong) {
      if (song.genre != genre) continue;
      SCOPED_TRACE(song.title);
      ++songs;
      ASSERT_EQ(song.mode.size(), 4u);
      for (const Song& mode : song.mode) {
        ASSERT_TRUE(mode.txtAssetSignNode.has_value()) << "mode " << mode.id;
        ScopedLogCapture log;
        SongNodeData chart(*mode.txtAssetSignNode, "mode " + std::to_string(mode.id));
        EXPECT_GT(chart.GetListNodeCount(), 20) << "mode " << mode.id;
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u) << "mode " << mode.id;
      }
    }
    EXPECT_GE(songs, 2);
  }
}

TEST_F(AuthoredCatalogue, BuiltInChartsFitTheRenderedAudio) {
  for (auto& song : data->ListSong) {
    if (!song.HasBuiltInClip()) continue;
    SCOPED_TRACE(song.title);
    std::string error;
    AudioClipPtr clip = LoadAudioClip(song.audioClip, &error);
    ASSERT_NE(clip, nullptr) << error;
    for (int m = 0; m < 4; ++m) {
      SongNodeData chart(*song.mode[m].txtAssetSignNode);
      for (const auto& node : chart.listNode) EXPECT_LT(node.index + node.timeBySongFrame, clip->TotalAnalysisFrames());
    }
  }
}

}  // namespace
}  // namespace vt
