#pragma once
// The song file a command was given, decoded for it. When it cannot be,
// prints "vantorel COMMAND: why" on stderr and returns null.
#include <string>

#include "platform/audio/AudioClip.h"

namespace vt {

AudioClipPtr LoadCommandSong(const std::string& file, const char* command);

}  // namespace vt
