#pragma once
// Decoding of song files into clips (libsndfile behind it). LoadAudioClip in
// AudioClip.h is the game's entry; this header adds the length limit as a
// parameter so the refusal of overlong files can be exercised cheaply.
#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"

namespace vt {

// As LoadAudioClip, with `maxSeconds` in place of kMaxClipSeconds. A file whose
// header announces more is refused before any decoding; a file that announces
// no length (some mp3) is refused as soon as decoding passes the limit.
AudioClipPtr LoadAudioClipLimited(const std::filesystem::path& path, std::string* error, double maxSeconds);

}  // namespace vt
