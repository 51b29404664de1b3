#pragma once
// A song file decoded on the engine's workers for the loaders that hand a clip
// to the play. Await the returned work by name (see platform/engine/Work.h);
// it gives no value when cancelled, and a null clip with the decoder's
// sentence when the file does not decode.
#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Work.h"

namespace vt {

struct DecodedSong {
  AudioClipPtr clip;
  std::string error;
};

PendingWork<DecodedSong> DecodeSongOnWorker(std::filesystem::path path);

}  // namespace vt
