#pragma once
// Song genres. All and MyMusic are selections of the song screen, never the
// genre of a song; there is no value 5.
#include <optional>
#include <string_view>

namespace vt {

enum class MusicGenre { None = 0, Rock = 1, Piano = 2, EDM = 3, Pop = 4, Traditional = 6, RnB = 7, All = 8, MyMusic = 9 };

std::string_view MusicGenreName(MusicGenre genre);
std::optional<MusicGenre> ParseMusicGenre(std::string_view name);

}  // namespace vt
