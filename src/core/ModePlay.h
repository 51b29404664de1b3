#pragma once
// The kind of the current play and the difficulty the player picks for own
// music (the play's gameType and CustomLevel). Compared in code, never stored.
namespace vt {

enum class ModePlay { Normal = 0, LocalFile = 1, PvP = 2, Champion = 3 };

enum class CustomLevel { Easy = 0, Normal = 1, Hard = 2, Legend = 3 };

}  // namespace vt
