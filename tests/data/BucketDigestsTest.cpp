#include "data/BucketDigests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/Catalogue.h"
#include "platform/Sha256.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

SongItemInfo Song(const std::string& fileName, bool builtIn = false) {
  SongItemInfo song;
  song.fileName = fileName;
  if (builtIn) song.audioClip = "/songs/" + fileName;
  return song;
}

TEST(BucketDigests, DownloadableSongsTheCatalogueLeavesOpenTakeTheBuildsFileList) {
  test::ScopedTempDir dir("vt-bucket-digests");
  const fs::path manifest = BucketDigestsPath(dir.path());
  const std::string digest(64, 'c');
  std::ofstream(manifest) << R"({"Music/open.mp3": {"bytes": 1200, "sha256": ")" << digest << R"("},
    "Music/authored.mp3": {"bytes": 1, "sha256": ")" << std::string(64, '0') << R"("},
    "Music/shipped.ogg": {"bytes": 5, "sha256": ")" << digest << R"("},
    "Music/damaged.mp3": {"bytes": "many"}})";
  GameDataScriptable data;
  data.ListSong = {Song("open.mp3"), Song("authored.mp3"), Song("shipped.ogg", true), Song("damaged.mp3"),
                   Song("unlisted.mp3")};
  data.ListSong[1].fileBytes = 777;
  data.ListSong[1].fileSha256 = std::string(64, 'a');

  EXPECT_EQ(ApplyBucketDigests(data, manifest), 1);
  EXPECT_EQ(data.ListSong[0].fileBytes, 1200);
  EXPECT_EQ(data.ListSong[0].fileSha256, digest);
  EXPECT_EQ(data.ListSong[1].fileBytes, 777) << "what the catalogue says stands";
  EXPECT_EQ(data.ListSong[1].fileSha256, std::string(64, 'a'));
  for (std::size_t i : {2u, 3u, 4u}) {
    SCOPED_TRACE(data.ListSong[i].fileName);
    EXPECT_EQ(data.ListSong[i].fileBytes, 0);
    EXPECT_EQ(data.ListSong[i].fileSha256, "");
  }

  EXPECT_EQ(ApplyBucketDigests(data, dir.path() / "absent.json"), 0);
  std::ofstream(manifest, std::ios::trunc) << "[1, 2";
  GameDataScriptable fresh;
  fresh.ListSong = {Song("open.mp3")};
  EXPECT_EQ(ApplyBucketDigests(fresh, manifest), 0);
  EXPECT_EQ(fresh.ListSong[0].fileBytes, 0);
}

// The game's own catalogue, with the songs this build rendered: every song to
// download is described, and by the very file in the bucket.
TEST(BucketDigests, TheGamesCatalogueDescribesEveryBucketSongAsTheBuildMadeIt) {
  const auto data = LoadGameCatalogue();
  ASSERT_TRUE(data);
  int downloadable = 0;
  for (const SongItemInfo& song : data->ListSong) {
    if (song.HasBuiltInClip()) continue;
    SCOPED_TRACE(song.fileName);
    ++downloadable;
    const fs::path file = LocalBucketDir() / song.folder / song.fileName;
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(song.fileBytes, static_cast<std::int64_t>(fs::file_size(file)));
    EXPECT_EQ(song.fileSha256, Sha256OfFile(file));
  }
  EXPECT_GT(downloadable, 0);
}

}  // namespace
}  // namespace vt
