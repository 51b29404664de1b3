#include "app/CommandSong.h"

#include "app/CommandMessage.h"
#include "platform/audio/AudioDecoder.h"

namespace vt {

AudioClipPtr LoadCommandSong(const std::string& file, const char* command) {
  std::string error;
  AudioClipPtr clip = LoadAudioClip(file, &error);
  if (!clip) PrintCommandError(command, error, "");
  return clip;
}

}  // namespace vt
