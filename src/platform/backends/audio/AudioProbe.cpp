#include "platform/audio/AudioProbe.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <system_error>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MpegReader.h"
#include "platform/backends/audio/SongFileOpen.h"
#include "platform/Log.h"

namespace vt {
namespace {

bool Refuse(std::string* error, const std::string& message) {
  LogWarning(message);
  if (error) *error = message;
  return false;
}

// A stream of mp3 frames that do not decode (garbage, frames whose format
// changes midway) opens and scans like a song: its first seconds are decoded
// here so it is refused at import, not called damaged when it is played.
constexpr double kProbeSeconds = 3.0;

bool DecodesAtTheStart(MpegReader& reader, const std::string& name, std::string* error) {
  constexpr std::int64_t kBlockFrames = 4096;
  std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * static_cast<std::size_t>(reader.Channels()));
  const auto wanted = std::min(reader.Frames(), static_cast<std::int64_t>(kProbeSeconds * reader.SampleRate()));
  std::int64_t decoded = 0;
  while (decoded < wanted) {
    const std::int64_t got = reader.Read(block.data(), std::min(kBlockFrames, wanted - decoded));
    if (got < 0) {
      return Refuse(error, name + " is damaged or incomplete (" + reader.Error() + "); copy or download it again");
    }
    if (got == 0) break;
    decoded += got;
  }
  if (decoded == 0) return Refuse(error, name + " contains no sound");
  return true;
}

}  // namespace

bool CheckAudioFile(const std::filesystem::path& path, std::string* error) {
  const std::string name = path.filename().string();
  SF_INFO info{};
  std::string problem;
  SndfileHandle file = OpenSongFile(path, info, problem);
  if (!file) return Refuse(error, problem);
  if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
    // The length of an mp3 is its length header's, or else what its stream
    // decodes to, found by a scan.
    file.reset();
    MpegReader reader;
    if (!reader.Open(path, problem, true)) return Refuse(error, problem);
    if (static_cast<double>(reader.Frames()) > kMaxClipSeconds * reader.SampleRate() + MpegReader::kCodingSlackFrames) {
      return Refuse(error, name + " is longer than 30 minutes; choose a shorter song");
    }
    if (reader.Frames() == 0) return Refuse(error, name + " contains no sound");
    return DecodesAtTheStart(reader, name, error);
  }
  const bool knownLength = HasKnownLength(info);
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

namespace {

struct CheckedFile {
  off_t size = 0;
  timespec modified{};
  bool opens = false;
};

bool SameFile(const CheckedFile& checked, const struct stat& now) {
  return checked.size == now.st_size && checked.modified.tv_sec == now.st_mtim.tv_sec &&
         checked.modified.tv_nsec == now.st_mtim.tv_nsec;
}

}  // namespace

bool AudioFileOpens(const std::filesystem::path& path) {
  struct stat now {};
  if (::stat(path.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) return false;
  // Lists ask from the main thread and workers may too.
  static std::mutex mutex;
  static std::unordered_map<std::string, CheckedFile> checked;
  {
    const std::lock_guard lock(mutex);
    const auto found = checked.find(path.native());
    if (found != checked.end() && SameFile(found->second, now)) return found->second.opens;
  }
  const bool opens = CheckAudioFile(path, nullptr);
  const std::lock_guard lock(mutex);
  constexpr std::size_t kMaxRemembered = 1024;  // a catalogue has tens of songs; this only bounds a long session
  if (checked.size() >= kMaxRemembered) checked.clear();
  checked[path.native()] = CheckedFile{now.st_size, now.st_mtim, opens};
  return opens;
}

}  // namespace vt
