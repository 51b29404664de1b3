#pragma once
// The player's record on one song and difficulty mode, kept from their last
// finished play of it: what a simulated opponent measures itself against.
#include <cstdint>

namespace vt {

struct SongExperienceData {
  std::int32_t idSong = 0;
  std::int32_t level = 0;
  std::int32_t totalNode = 0;      // nodes the play flew
  std::int32_t countMaxCombo = 0;  // best combo
  std::int32_t countMiss = 0;
  std::int32_t countPerfect = 0;
  std::int32_t countGreat = 0;
  std::int32_t timeLine = 0;

  SongExperienceData() = default;
  SongExperienceData(std::int32_t song, std::int32_t lvl, std::int32_t total, std::int32_t maxCombo,
                     std::int32_t miss, std::int32_t perfect, std::int32_t great)
      : idSong(song), level(lvl), totalNode(total), countMaxCombo(maxCombo), countMiss(miss),
        countPerfect(perfect), countGreat(great) {}
};

}  // namespace vt
