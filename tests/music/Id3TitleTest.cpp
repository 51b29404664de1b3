// Titles of imported files: the ID3v1 title field mended into clean UTF-8,
// and the fallbacks for untagged, short and missing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SongFiles.h"
#include "music/Id3Title.h"

namespace vt {
namespace {

using testing::Bytes;
using testing::SongFiles;

TEST(Id3TitleTest, FieldDecodesToCleanUtf8) {
  struct Case {
    std::string field;
    std::string title;
  };
  const Case cases[] = {
      {std::string("Song") + std::string(26, '\0'), "Song"},
      {"Song                          ", "Song"},
      {Bytes("Song  \0\0\0  \0\0\0"), "Song"},
      {Bytes("Caf\xE9 de Flore"), "Caf\xC3\xA9 de Flore"},
      {Bytes("\xC0\xFF\xA0\xE9"), "\xC3\x80\xC3\xBF\xC2\xA0\xC3\xA9"},
      {Bytes("  Intro\0trailing junk"), "  Intro"},
      {Bytes("Tab\there\x7F\x85"), "Tab here"},
      {std::string(30, ' '), ""},
      {std::string(30, '\0'), ""},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeId3v1Field(c.field), c.title) << c.field;
}

TEST(Id3TitleTest, TitleFromTagFileNameOrPath) {
  SongFiles files;
  const std::string tagged = files.TaggedWav("tagged.wav", Bytes("Caf\xE9 Song\0\0\0  "));
  const std::string untagged = files.Wav("untagged.mp3");
  // A file without a whole 128-byte tail cannot be read for a tag: its full path stands.
  const std::string tiny = files.Text("tiny.wav", std::string(100, 'x'));
  const std::string missing = (files.dir() / "gone.mp3").string();

  EXPECT_EQ(GetTitleNArtist(tagged), "Caf\xC3\xA9 Song");
  EXPECT_EQ(GetTitleNArtist(untagged), "untagged.mp3");
  EXPECT_EQ(GetTitleNArtist(tiny), tiny);
  EXPECT_EQ(GetTitleNArtist(missing), "");
  EXPECT_EQ(GetTitleNArtist(files.dir().string()), "");
}

TEST(Id3TitleTest, FileNameIsTheLastPieceOfEitherSeparator) {
  EXPECT_EQ(FileNameOfPath("/music/a/b.mp3"), "b.mp3");
  EXPECT_EQ(FileNameOfPath("D:\\MyMusic\\c.mp3"), "c.mp3");
  EXPECT_EQ(FileNameOfPath("plain.mp3"), "plain.mp3");
  EXPECT_EQ(FileNameOfPath("/music/dir/"), "");
}

}  // namespace
}  // namespace vt
