#pragma once
// What the own-music list shows for an imported file, from its tags
// (platform/audio/SongTags: mp3, Ogg Vorbis and Opus, FLAC, wav):
//   title   the tag's title, or else the file's name without its extension
//   artist, album  the tags' (empty when the file has none)
//   length  the stream's length in milliseconds (0 when unknown)
// Every text is shown as clean UTF-8 whatever the file held: bytes that are
// not UTF-8 become U+FFFD, control characters a blank, blanks at either end
// are dropped. Right-to-left and other scripts are kept as they are.
#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

struct OwnSongFacts {
  std::string title;
  std::string artist;
  std::string album;
  std::int32_t lengthMs = 0;
};

OwnSongFacts ReadOwnSongFacts(const std::string& path);

// A tag's text made fit to show, as above.
std::string CleanTagText(std::string_view text);

// The last piece of `path` split at '/', or at '\' when '/' gives one piece.
std::string FileNameOfPath(const std::string& path);

// The file's name without folders and without its last extension
// ("/m/track.ogg" -> "track"); a name that is only an extension stays whole.
std::string FileTitleOfPath(const std::string& path);

}  // namespace vt
