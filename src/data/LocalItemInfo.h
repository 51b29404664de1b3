#pragma once
// One of the player's own songs, as the own-music list remembers it: the title
// shown in the list (with the artist, unique within it), the file location ("file://" + full
// path, the record's key), the best points reached and the stars (always 0:
// the game never rates own songs); the artist, album and length the
// file's tags gave at import (empty or 0 when it had none), and when the song
// was last played, as a number that grows with each play of any own song (0:
// never), so "recently played" needs no clock.
#include <cstdint>
#include <string>

namespace vt {

struct LocalItemInfo {
  std::string title;
  std::string url;
  std::int32_t point = 0;
  std::int32_t star = 0;
  std::string artist;
  std::string album;
  std::int32_t lengthMs = 0;
  std::int64_t played = 0;

  LocalItemInfo() = default;
  LocalItemInfo(std::string title, std::string url, std::int32_t point = 0, std::int32_t star = 0)
      : title(std::move(title)), url(std::move(url)), point(point), star(star) {}

  friend bool operator==(const LocalItemInfo&, const LocalItemInfo&) = default;
};

}  // namespace vt
