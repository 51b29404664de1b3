#pragma once
// A quick check that a file is a song the game can decode, without decoding
// it: opens it with the same decoder as LoadAudioClip and reads its first
// block of sound. Used when a player imports a file, so a file that is not
// audio is refused with a clear sentence before anything is recorded. A file
// that passes can still fail a full decode later (damage past the start).
#include <filesystem>
#include <string>

namespace vt {

// True when the file opens as audio with at least one frame of sound; else
// false with *error set to a sentence the player can act on.
bool CheckAudioFile(const std::filesystem::path& path, std::string* error);

}  // namespace vt
