// Song decoding with libsndfile: any sample rate and channel count, refusing
// what the game cannot play with a sentence the player can act on.
#include "platform/audio/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <system_error>

#include "platform/audio/MpegReader.h"
#include "platform/backends/audio/SongFileOpen.h"
#include "platform/Log.h"

namespace vt {
namespace {

AudioClipPtr Fail(std::string* error, const std::string& message) {
  LogWarning(message);
  if (error) *error = message;
  return nullptr;
}

std::string Duration(double seconds) {
  if (seconds >= 60) return std::to_string(static_cast<long long>(std::lround(seconds / 60.0))) + " minutes";
  return std::to_string(static_cast<long long>(std::lround(seconds))) + " seconds";
}

// libsndfile notes a cut-off file in its open log rather than failing: a wav
// whose data chunk claims more bytes than the file holds ("data : N (should be
// M)"), an ogg stream without its end page. Placeholder sizes written by
// streaming encoders (0 or all ones) are not a cut.
bool LooksCutShort(SNDFILE* file) {
  char log[8192] = {};
  sf_command(file, SFC_GET_LOG_INFO, log, sizeof log);
  const std::string text(log);
  if (text.find("ended unexpectedly") != std::string::npos) return true;
  const auto data = text.find("data : ");
  if (data == std::string::npos) return false;
  const auto end = text.find('\n', data);
  const std::string line = text.substr(data, end == std::string::npos ? std::string::npos : end - data);
  const auto should = line.find("(should be ");
  if (should == std::string::npos) return false;
  const long long claimed = std::atoll(line.c_str() + 7);
  const long long actual = std::atoll(line.c_str() + should + 11);
  return claimed > actual && claimed != 0 && claimed < 0xFFFFFF00LL;
}

}  // namespace

AudioClipPtr LoadAudioClip(const std::filesystem::path& path, std::string* error) {
  return LoadAudioClipLimited(path, error, kMaxClipSeconds);
}

namespace {

std::string TooLong(const std::string& name, double maxSeconds) {
  return name + " is longer than " + Duration(maxSeconds) + "; choose a shorter song";
}

// An Ogg file's length is the granule position of its last page, which may
// count up to a page past what the codec's end trimming leaves (0.13 s on a
// real orchestral recording); a cut file falls short by far more.
sf_count_t EndTrimSlack(const SF_INFO& info) {
  return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG ? info.samplerate / 4 : 0;
}

std::string CutShort(const std::string& name) {
  return name + " is incomplete (the file was cut short); copy or download it again";
}

// mp3: the decoded length is the song's length (see MpegReader).
AudioClipPtr DecodeMpeg(const std::filesystem::path& path, std::string* error, double maxSeconds) {
  const std::string name = path.filename().string();
  MpegReader reader;
  std::string problem;
  if (!reader.Open(path, problem)) return Fail(error, problem);
  if (static_cast<double>(reader.Frames()) > maxSeconds * reader.SampleRate() + MpegReader::kCodingSlackFrames) {
    return Fail(error, TooLong(name, maxSeconds));
  }
  if (reader.CutShort()) return Fail(error, CutShort(name));
  if (reader.Frames() == 0) return Fail(error, name + " contains no sound");

  auto clip = std::make_shared<AudioClip>();
  clip->name = path.stem().string();
  clip->source = path;
  clip->sampleRate = reader.SampleRate();
  clip->channels = reader.Channels();
  const auto channels = static_cast<std::size_t>(reader.Channels());
  clip->samples.resize(static_cast<std::size_t>(reader.Frames()) * channels);
  std::int64_t framesRead = 0;
  while (framesRead < reader.Frames()) {
    const std::int64_t got =
        reader.Read(clip->samples.data() + static_cast<std::size_t>(framesRead) * channels, reader.Frames() - framesRead);
    if (got < 0) {
      return Fail(error, name + " is damaged or incomplete (" + reader.Error() + "); copy or download it again");
    }
    if (got == 0) break;
    framesRead += got;
  }
  if (framesRead == 0) return Fail(error, name + " contains no sound");
  clip->samples.resize(static_cast<std::size_t>(framesRead) * channels);
  for (float& sample : clip->samples) {
    if (!std::isfinite(sample)) sample = 0.f;
  }
  return clip;
}

AudioClipPtr Decode(const std::filesystem::path& path, std::string* error, double maxSeconds) {
  const std::string name = path.filename().string();
  SF_INFO info{};
  std::string problem;
  SndfileHandle file = OpenSongFile(path, info, problem);
  if (!file) return Fail(error, problem);
  if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
    file.reset();
    return DecodeMpeg(path, error, maxSeconds);
  }
  const bool knownLength = HasKnownLength(info);
  const double limitFrames = maxSeconds * info.samplerate;
  if (knownLength && static_cast<double>(info.frames) > limitFrames) {
    return Fail(error, TooLong(name, maxSeconds));
  }
  if (LooksCutShort(file.get())) {
    return Fail(error, CutShort(name));
  }
  if (info.frames == 0) return Fail(error, name + " contains no sound");

  auto clip = std::make_shared<AudioClip>();
  clip->name = path.stem().string();
  clip->source = path;
  clip->sampleRate = info.samplerate;
  clip->channels = info.channels;
  if (knownLength) clip->samples.reserve(static_cast<std::size_t>(info.frames) * info.channels);

  // Reading straight into the clip's storage keeps the peak at one copy of the song.
  constexpr sf_count_t kBlockFrames = 16384;
  const auto limit = static_cast<sf_count_t>(limitFrames);
  sf_count_t framesRead = 0;
  for (;;) {
    const std::size_t offset = clip->samples.size();
    sf_count_t want = kBlockFrames;
    if (knownLength) want = std::min(want, info.frames - framesRead);
    if (want <= 0) break;
    clip->samples.resize(offset + static_cast<std::size_t>(want) * info.channels);
    const sf_count_t got = sf_readf_float(file.get(), clip->samples.data() + offset, want);
    const sf_count_t kept = std::max<sf_count_t>(got, 0);
    clip->samples.resize(offset + static_cast<std::size_t>(kept) * info.channels);
    framesRead += kept;
    if (framesRead > limit) {
      return Fail(error, TooLong(name, maxSeconds));
    }
    if (got < want) {
      if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        return Fail(error, name + " is damaged or incomplete (" + sf_strerror(file.get()) +
                               "); copy or download it again");
      }
      break;
    }
  }
  if (framesRead == 0) return Fail(error, name + " contains no sound");
  // A file cut short (an interrupted copy or download) decodes less than its header says.
  if (knownLength && framesRead + EndTrimSlack(info) < info.frames) {
    return Fail(error, CutShort(name));
  }
  for (float& sample : clip->samples) {
    if (!std::isfinite(sample)) sample = 0.f;
  }
  if (!knownLength) clip->samples.shrink_to_fit();
  return clip;
}

}  // namespace

AudioClipPtr LoadAudioClipLimited(const std::filesystem::path& path, std::string* error, double maxSeconds) {
  try {
    return Decode(path, error, maxSeconds);
  } catch (const std::bad_alloc&) {  // many channels at a high rate can outgrow the device's memory
    return Fail(error, path.filename().string() + " is too large to load; choose a shorter song");
  }
}

}  // namespace vt
