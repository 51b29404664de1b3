#include "music/SongDecoding.h"

#include "platform/audio/AudioDecoder.h"
#include "platform/engine/Engine.h"

namespace vt {

PendingWork<DecodedSong> DecodeSongOnWorker(std::filesystem::path path) {
  return RunOnWorker(Engine::Current()->workers(), [path = std::move(path)](std::stop_token) {
    DecodedSong decoded;
    decoded.clip = LoadAudioClip(path, &decoded.error);
    return decoded;
  });
}

}  // namespace vt
