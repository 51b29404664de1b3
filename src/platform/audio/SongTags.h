#pragma once
// What a song file says about itself in its tags: title, artist, album, and
// its length from the stream's own properties. Read with TagLib for mp3
// (ID3v2.3/2.4, APE, ID3v1), Ogg Vorbis and Opus (Vorbis comments), FLAC,
// and wav (an "id3 " chunk or RIFF INFO, and an ID3v1 block after the data,
// which some taggers append to wav too). Texts come back as UTF-8 as the
// library decodes them (ID3v1 and ID3v2 Latin-1 fields as Latin-1); a field
// the file does not carry is empty, a length it does not say is 0.
#include <filesystem>
#include <optional>
#include <string>

namespace vt {

struct SongTags {
  std::string title;
  std::string artist;
  std::string album;
  int lengthMs = 0;
};

// None when the file cannot be opened as a tagged audio type (missing, a
// folder, unreadable, or not a format the tag reader knows).
std::optional<SongTags> ReadSongTags(const std::filesystem::path& path);

}  // namespace vt
