#pragma once
// Imports the audio files a player drops on the game's window: each frame,
// every dropped file whose name ends in an extension the game decodes (.mp3,
// .wav, .flac, .ogg, .opus; any case) is imported as if chosen in the file
// browser after a rewarded video (isUploadCash false; the desktop counts the
// video as watched at once), by raising FileSelectedEvent. Other files are
// logged and skipped. The home scene hosts it.
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class DroppedFileImporter : public Component {
 public:
  static bool IsAudioFileName(const std::string& path);
  void Update() override;
};

}  // namespace vt
