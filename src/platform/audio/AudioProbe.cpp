#include "platform/audio/AudioProbe.h"

#include <sndfile.h>

#include <memory>
#include <system_error>
#include <vector>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

bool Refuse(std::string* error, const std::string& message) {
  LogWarning(message);
  if (error) *error = message;
  return false;
}

}  // namespace

bool CheckAudioFile(const std::filesystem::path& path, std::string* error) {
  const std::string name = path.filename().string();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Refuse(error, "Cannot find the song file " + path.string());
  if (std::filesystem::is_directory(path, ec)) return Refuse(error, name + " is a folder, not an audio file");
  const auto bytes = std::filesystem::file_size(path, ec);
  if (ec) return Refuse(error, "Cannot read the song file " + path.string());
  if (bytes == 0) return Refuse(error, name + " is empty");

  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) {
    switch (sf_error(nullptr)) {
      case SF_ERR_MALFORMED_FILE:
        return Refuse(error, name + " is damaged or incomplete; copy or download it again");
      case SF_ERR_UNSUPPORTED_ENCODING:
        return Refuse(error, name + " uses an audio encoding the game cannot play");
      default:
        return Refuse(error, name + " is not an audio file the game can play (wav, flac, ogg, opus or mp3)");
    }
  }
  if (info.channels <= 0 || info.samplerate <= 0) return Refuse(error, name + " has no usable audio stream");
  const bool knownLength = info.frames > 0 && info.frames < SF_COUNT_MAX / 2;
  if (knownLength && static_cast<double>(info.frames) > kMaxClipSeconds * info.samplerate) {
    return Refuse(error, name + " is longer than 30 minutes; choose a shorter song");
  }
  if (info.frames == 0) return Refuse(error, name + " contains no sound");
  constexpr sf_count_t kBlockFrames = 1024;
  std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * info.channels);
  if (sf_readf_float(file.get(), block.data(), kBlockFrames) <= 0) {
    return Refuse(error, name + " contains no sound");
  }
  return true;
}

}  // namespace vt
