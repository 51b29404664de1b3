#pragma once
// The difficulty figure of each of a song's four levels (Easy to Legend), for
// the mode picker: the song file decoded, its analysis from the analysis
// cache (made and stored when the song has none yet, so the play that follows
// starts at once), each level built and its lanes planned as a play does, and
// LevelDifficulty of its figures. Slow (decoding, maybe an analysis): run it
// on a worker. None when the file does not decode or `stop` is raised.
#include <array>
#include <filesystem>
#include <optional>
#include <stop_token>

namespace vt {

using LevelDifficulties = std::array<double, 4>;

std::optional<LevelDifficulties> SongLevelDifficulties(const std::filesystem::path& song, int laneCount,
                                                       std::stop_token stop = {});

}  // namespace vt
