// What an imported file's tags give its own-song record: title, artist, album
// and length from each format's own tag block (ID3v1, ID3v2.3, ID3v2.4, Vorbis
// comments in Ogg Vorbis, Opus and FLAC, RIFF INFO and an "id3 " chunk in
// wav), the file name without its extension when there is no title, and
// clean UTF-8 from broken, non-UTF-8 and right-to-left texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "SongFiles.h"
#include "music/OwnSongTags.h"
#include "platform/Utf8Text.h"
#include "platform/audio/AudioWriter.h"

namespace vt {
namespace {

using testing::Bytes;
using testing::SongFiles;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Be32(std::uint32_t n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

std::string Le32(std::uint32_t n) {
  return {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16), static_cast<char>(n >> 24)};
}

std::string SyncSafe(std::uint32_t n) {
  return {static_cast<char>((n >> 21) & 0x7F), static_cast<char>((n >> 14) & 0x7F), static_cast<char>((n >> 7) & 0x7F),
          static_cast<char>(n & 0x7F)};
}

// ID3v2 text encodings: 0 Latin-1, 1 UTF-16 with a byte-order mark, 3 UTF-8 (2.4 only).
std::string Latin1Text(const std::string& bytes) { return '\0' + bytes; }
std::string Utf8Text(const std::string& utf8) { return '\x03' + utf8; }
std::string Utf16Text(std::u16string_view text) {
  std::string out = "\x01\xFF\xFE";
  for (char16_t unit : text) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  }
  return out;
}

struct Id3Frame {
  const char* id;
  std::string payload;
};

// A whole ID3v2 tag of `version` 3 or 4 (frame sizes plain or sync-safe).
std::string Id3v2(int version, const std::vector<Id3Frame>& frames) {
  std::string body;
  for (const Id3Frame& frame : frames) {
    const auto size = static_cast<std::uint32_t>(frame.payload.size());
    body += std::string(frame.id, 4) + (version == 4 ? SyncSafe(size) : Be32(size)) + std::string(2, '\0') +
            frame.payload;
  }
  return std::string("ID3") + static_cast<char>(version) + std::string(2, '\0') +
         SyncSafe(static_cast<std::uint32_t>(body.size())) + body;
}

void Prepend(const std::string& path, const std::string& bytes) { WriteAll(path, bytes + ReadAll(path)); }

// Overwrites the first `from` in the file by `to`, of the same length (a tag
// text made with clean bytes, then spoiled as a careless tagger would).
void Spoil(const std::string& path, const std::string& from, const std::string& to) {
  ASSERT_EQ(from.size(), to.size());
  std::string bytes = ReadAll(path);
  const auto at = bytes.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  bytes.replace(at, from.size(), to);
  WriteAll(path, bytes);
}

// An "id3 " chunk at the end of a wav's RIFF, its size mended.
void AppendWavId3Chunk(const std::string& path, const std::string& tag) {
  std::string wav = ReadAll(path);
  wav += "id3 " + Le32(static_cast<std::uint32_t>(tag.size())) + tag;
  if (tag.size() % 2) wav.push_back('\0');
  wav.replace(4, 4, Le32(static_cast<std::uint32_t>(wav.size() - 8)));
  WriteAll(path, wav);
}

class OwnSongTagsTest : public ::testing::Test {
 protected:
  // One second of a tone, in `format`, with `tags` when given.
  std::string Song(const std::string& name, AudioFileFormat format, const AudioFileTags* tags = nullptr) {
    AudioClip clip;
    clip.sampleRate = format == AudioFileFormat::OggOpus ? 48000 : 44100;  // Opus has no 44.1 kHz
    clip.channels = 1;
    clip.samples.resize(static_cast<std::size_t>(clip.sampleRate));
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = 0.4f * std::sin(0.0627f * i);
    const std::string path = (files.dir() / name).string();
    std::string error;
    EXPECT_TRUE(WriteAudioFile(clip, path, format, &error, tags)) << error;
    return path;
  }
  SongFiles files;
};

TEST_F(OwnSongTagsTest, EachFormatsTagsGiveTitleArtistAlbumAndLength) {
  for (AudioFileFormat format : {AudioFileFormat::Mp3, AudioFileFormat::OggOpus})
    if (!CanWriteAudioFormat(format, format == AudioFileFormat::OggOpus ? 48000 : 44100, 1)) GTEST_SKIP() << "this libsndfile cannot write every format";
  const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D";  // "שלום עולם"
  const std::string arabic = "\xD8\xA3\xD8\xBA\xD9\x86\xD9\x8A\xD8\xA9";                         // "أغنية"
  const std::string japanese = "\xE5\xA4\x9C\xE3\x81\xAB\xE9\xA7\x86\xE3\x81\x91\xE3\x82\x8B";  // "夜に駆ける"
  struct Case {
    const char* what;
    std::function<std::string()> make;
    std::string title, artist, album;
  };
  const Case cases[] = {
      {"mp3 with ID3v1 only: Latin-1 fields",
       [&] {
         const std::string path = Song("v1.mp3", AudioFileFormat::Mp3);
         SongFiles::AppendId3v1(path, Bytes("Caf\xE9 Noir\0\0"));
         return path;
       },
       "Caf\xC3\xA9 Noir", "Artist", ""},
      {"mp3 with ID3v2.3: a right-to-left title in UTF-16",
       [&] {
         const std::string path = Song("v23.mp3", AudioFileFormat::Mp3);
         Prepend(path, Id3v2(3, {{"TIT2", Utf16Text(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD")},
                                 {"TPE1", Latin1Text("Bj\xF6rk")},
                                 {"TALB", Latin1Text("Homogenic")}}));
         return path;
       },
       hebrew, "Bj\xC3\xB6rk", "Homogenic"},
      {"mp3 with ID3v2.4 in UTF-8 over an ID3v1 tag",
       [&] {
         const std::string path = Song("v24.mp3", AudioFileFormat::Mp3);
         SongFiles::AppendId3v1(path, "Old v1 title");
         Prepend(path, Id3v2(4, {{"TIT2", Utf8Text(arabic)}, {"TPE1", Utf8Text("Fairuz")}}));
         return path;
       },
       arabic, "Fairuz", ""},
      {"Ogg Vorbis comments",
       [&] {
         const AudioFileTags tags{japanese, "YOASOBI", "THE BOOK"};
         return Song("vorbis.ogg", AudioFileFormat::OggVorbis, &tags);
       },
       japanese, "YOASOBI", "THE BOOK"},
      {"Opus comments",
       [&] {
         const AudioFileTags tags{"Opus Song", "Opus Artist", "Opus Album"};
         return Song("voice.opus", AudioFileFormat::OggOpus, &tags);
       },
       "Opus Song", "Opus Artist", "Opus Album"},
      {"FLAC comments",
       [&] {
         const AudioFileTags tags{"Flac Song", "Flac Artist", "Flac Album"};
         return Song("lossless.flac", AudioFileFormat::Flac, &tags);
       },
       "Flac Song", "Flac Artist", "Flac Album"},
      {"wav with RIFF INFO",
       [&] {
         const AudioFileTags tags{"Info Song", "Info Artist", "Info Album"};
         return Song("info.wav", AudioFileFormat::Wav16, &tags);
       },
       "Info Song", "Info Artist", "Info Album"},
      {"wav with an id3 chunk",
       [&] {
         const std::string path = Song("chunk.wav", AudioFileFormat::Wav16);
         AppendWavId3Chunk(path, Id3v2(3, {{"TIT2", Latin1Text("Chunk Song")}, {"TPE1", Latin1Text("Chunk Artist")}}));
         return path;
       },
       "Chunk Song", "Chunk Artist", ""},
      {"wav with an ID3v1 block after its data",
       [&] {
         const std::string path = Song("tail.wav", AudioFileFormat::Wav16);
         SongFiles::AppendId3v1(path, "Tail Song");
         return path;
       },
       "Tail Song", "Artist", ""},
      {"an untagged mp3 is named by its file without the extension",
       [&] { return Song("Plain Track.mp3", AudioFileFormat::Mp3); }, "Plain Track", "", ""},
      {"an untagged ogg likewise", [&] { return Song("track.ogg", AudioFileFormat::OggVorbis); }, "track", "", ""},
      {"a broken ID3v2 frame size leaves the file name",
       [&] {
         const std::string path = Song("broken.mp3", AudioFileFormat::Mp3);
         // The tag's own size is right; its one frame claims far more than the tag holds.
         const std::string frame = "TIT2" + Be32(0x7FFFFFF0) + std::string(2, '\0') + Bytes("\x00Lost");
         Prepend(path, std::string("ID3\x03") + std::string(2, '\0') +
                           SyncSafe(static_cast<std::uint32_t>(frame.size())) + frame);
         return path;
       },
       "broken", "", ""},
      {"a title of blanks and control bytes leaves the file name",
       [&] {
         const AudioFileTags tags{"  \x01\x02  ", "Someone", ""};
         return Song("blank title.flac", AudioFileFormat::Flac, &tags);
       },
       "blank title", "Someone", ""},
      {"control characters inside a title become blanks",
       [&] {
         const AudioFileTags tags{"Tab\there\nthen", "", ""};
         return Song("controls.flac", AudioFileFormat::Flac, &tags);
       },
       "Tab here then", "", ""},
      {"a file that is not audio", [&] { return files.Text("notes.txt", std::string(300, 'x')); }, "notes", "", ""},
      {"a file that is gone", [&] { return (files.dir() / "gone.mp3").string(); }, "gone", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = c.make();
    const OwnSongFacts facts = ReadOwnSongFacts(path);
    EXPECT_EQ(facts.title, c.title);
    EXPECT_EQ(facts.artist, c.artist);
    EXPECT_EQ(facts.album, c.album);
    if (std::filesystem::path(path).extension() != ".txt" && std::filesystem::exists(path))
      EXPECT_NEAR(facts.lengthMs, 1000, 120) << "one second of sound";
    else
      EXPECT_EQ(facts.lengthMs, 0);
  }
}

TEST_F(OwnSongTagsTest, TextThatIsNotUtf8NeverReachesTheListAsRawBytes) {
  // Vorbis comments and ID3v2.4's UTF-8 frames must be UTF-8; taggers that
  // wrote Latin-1 bytes anyway. Such a field counts as missing.
  // (libFLAC itself cannot be given such bytes to write: they are put in after.)
  const AudioFileTags tags{"Ni#o @@", "Q( Artist", "Fine Album"};
  const std::string flacPath = Song("latin.flac", AudioFileFormat::Flac, &tags);
  Spoil(flacPath, "Ni#o @@", Bytes("Ni\xF1o \xFF\xFE"));
  Spoil(flacPath, "Q( Artist", Bytes("\xC3\x28 Artist"));
  const OwnSongFacts flac = ReadOwnSongFacts(flacPath);
  if (!CanWriteAudioFormat(AudioFileFormat::Mp3, 44100, 1)) GTEST_SKIP() << "this libsndfile cannot write mp3";
  const std::string mp3 = Song("v24 latin.mp3", AudioFileFormat::Mp3);
  Prepend(mp3, Id3v2(4, {{"TIT2", Utf8Text(Bytes("Ni\xF1o"))}, {"TPE1", Utf8Text(Bytes("\xFF Band"))}}));
  const OwnSongFacts id3 = ReadOwnSongFacts(mp3);
  for (const OwnSongFacts* facts : {&flac, &id3}) {
    for (const std::string* text : {&facts->title, &facts->artist, &facts->album})
      EXPECT_TRUE(IsUtf8(*text)) << *text;
  }
  EXPECT_EQ(flac.title, "latin");
  EXPECT_EQ(flac.album, "Fine Album");
  EXPECT_FALSE(id3.title.empty());
}

TEST_F(OwnSongTagsTest, CleaningKeepsScriptsAndDropsOnlyControlsAndOuterBlanks) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"  Intro  ", "Intro"},
      {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
      {"a\x7F" "b\xC2\x85" "c", "a b c"},
      {Bytes("\xC0\xFF"), "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {std::string(5, '\t'), ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanTagText(c.in), c.out) << c.in;
}

TEST_F(OwnSongTagsTest, FileNamesAndTitlesOfPaths) {
  struct Case {
    std::string path, name, title;
  };
  const Case cases[] = {
      {"/music/a/b.mp3", "b.mp3", "b"},
      {"D:\\MyMusic\\c.flac", "c.flac", "c"},
      {"plain.mp3", "plain.mp3", "plain"},
      {"/music/two.dots.ogg", "two.dots.ogg", "two.dots"},
      {"/music/.hidden", ".hidden", ".hidden"},
      {"/music/no extension", "no extension", "no extension"},
      {"/music/dir/", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNameOfPath(c.path), c.name) << c.path;
    EXPECT_EQ(FileTitleOfPath(c.path), c.title) << c.path;
  }
}

}  // namespace
}  // namespace vt
