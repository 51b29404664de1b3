#pragma once
// A quick check that a file is a song the game can decode, without decoding
// it whole: opens it with the same decoder as LoadAudioClip and decodes its
// first block of sound (an mp3's first seconds). Used when a player imports a file, so a file that is not
// audio is refused with a clear sentence before anything is recorded. A file
// that passes can still fail a full decode later (damage past the start).
#include <filesystem>
#include <string>

namespace vt {

// True when the file opens as audio with at least one frame of sound; else
// false with *error set to a sentence the player can act on.
bool CheckAudioFile(const std::filesystem::path& path, std::string* error);

// CheckAudioFile's answer without its sentence, remembered per path and looked
// up again only when the file's size or modification time changes: cheap
// enough for a song list that asks about every song on every frame. False for
// a path that is not a regular file.
bool AudioFileOpens(const std::filesystem::path& path);

}  // namespace vt
