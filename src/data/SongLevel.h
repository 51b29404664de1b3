#pragma once
// Difficulty label of a song mode; sorting by difficulty uses these numbers.
namespace vt {

enum class SongLevel { Easy = 1, Normal = 2, Hard = 3, All = 4, Legend = 5 };

}  // namespace vt
