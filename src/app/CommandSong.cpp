#include "app/CommandSong.h"

#include <cstdio>

#include "platform/audio/AudioDecoder.h"

namespace vt {

AudioClipPtr LoadCommandSong(const std::string& file, const char* command) {
  std::string error;
  AudioClipPtr clip = LoadAudioClip(file, &error);
  if (!clip) std::fprintf(stderr, "vantorel %s: %s\n", command, error.c_str());
  return clip;
}

}  // namespace vt
