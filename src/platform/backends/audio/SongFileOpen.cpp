#include "platform/backends/audio/SongFileOpen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/backends/StderrToLog.h"

namespace vt {

namespace {
const char* SpecialFileKind(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::fifo: return "a named pipe";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block: return "a device";
    default: return nullptr;
  }
}
}  // namespace

int OpenForReading(const char* path) { return ::open(path, O_RDONLY | O_CLOEXEC); }

SndfileHandle OpenSongFile(const std::filesystem::path& path, SF_INFO& info, std::string& problem,
                           OpenForReadingFn open) {
  const std::string name = path.filename().string();
  std::error_code ec;
  auto refuse = [&problem](std::string message) {
    problem = std::move(message);
    return SndfileHandle();
  };
  const bool found = std::filesystem::exists(path, ec);
  if (ec == std::errc::filename_too_long) {
    return refuse("The path of the song file is longer than the system allows (" +
                  std::to_string(path.native().size()) + " characters); move the song to a shorter path");
  }
  if (ec) return refuse("Cannot read the song file " + path.string() + ": " + ec.message());
  if (!found) return refuse("Cannot find the song file " + path.string());
  if (std::filesystem::is_directory(path, ec)) return refuse(name + " is a folder, not an audio file");
  // A pipe, socket or device has no size and may never end (or block the
  // open for ever): named for what it is, not by the error reading it gives.
  if (const char* kind = SpecialFileKind(std::filesystem::status(path, ec).type()))
    return refuse(name + " is " + kind + ", not an audio file");
  const auto bytes = std::filesystem::file_size(path, ec);
  if (ec) return refuse("Cannot read the song file " + path.string() + ": " + ec.message());
  if (bytes == 0) return refuse(name + " is empty");
  // Said before libsndfile tries, which would call an unreadable file "not an
  // audio file".
  const int fd = open(path.c_str());
  if (fd < 0) {
    const int err = errno;
    return refuse("Cannot read the song file " + path.string() + ": " + std::strerror(err));
  }
  ::close(fd);

  info = SF_INFO{};
  SndfileHandle file;
  StderrToLog("libsndfile", [&] { file.reset(sf_open(path.c_str(), SFM_READ, &info)); });
  if (!file) {
    switch (sf_error(nullptr)) {
      case SF_ERR_MALFORMED_FILE:
        return refuse(name + " is damaged or incomplete; copy or download it again");
      case SF_ERR_UNSUPPORTED_ENCODING:
        return refuse(name + " uses an audio encoding the game cannot play");
      default:
        return refuse(name + " is not an audio file the game can play (wav, flac, ogg, opus or mp3)");
    }
  }
  if (info.channels <= 0 || info.samplerate <= 0) return refuse(name + " has no usable audio stream");
  if (info.samplerate < kMinSongSampleRate || info.samplerate > kMaxSongSampleRate) {
    return refuse(name + " claims a sample rate of " + std::to_string(info.samplerate) +
                  " Hz; songs use 8000 to 384000 Hz, so the file is damaged or not a song");
  }
  if (info.channels > kMaxSongChannels) {
    return refuse(name + " claims " + std::to_string(info.channels) + " channels; songs have at most " +
                  std::to_string(kMaxSongChannels) + ", so the file is damaged or not a song");
  }
  return file;
}

}  // namespace vt
