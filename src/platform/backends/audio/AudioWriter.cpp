// Sound-file writing with libsndfile, for fixtures and evaluation sets.
#include "platform/audio/AudioWriter.h"

#include <sndfile.h>

#include <memory>
#include <utility>

#include "platform/Log.h"

namespace vt {
namespace {

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

int SndfileFormat(AudioFileFormat format) {
  switch (format) {
    case AudioFileFormat::Wav16: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case AudioFileFormat::Flac: return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case AudioFileFormat::OggVorbis: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case AudioFileFormat::OggOpus: return SF_FORMAT_OGG | SF_FORMAT_OPUS;
    case AudioFileFormat::Mp3: return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  }
  return 0;
}

}  // namespace

bool CanWriteAudioFormat(AudioFileFormat format, int sampleRate, int channels) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = SndfileFormat(format);
  return sf_format_check(&info) == SF_TRUE;
}

bool WriteAudioFile(const AudioClip& clip, const std::filesystem::path& path, AudioFileFormat format,
                    std::string* error, const AudioFileTags* tags) {
  auto fail = [&](const std::string& message) {
    LogWarning(message);
    if (error) *error = message;
    return false;
  };
  SF_INFO info{};
  info.samplerate = clip.sampleRate;
  info.channels = clip.channels;
  info.format = SndfileFormat(format);
  if (clip.channels <= 0 || clip.sampleRate <= 0 || sf_format_check(&info) != SF_TRUE) {
    return fail("Cannot write " + path.filename().string() + ": format not supported at " +
                std::to_string(clip.sampleRate) + " Hz, " + std::to_string(clip.channels) + " channels");
  }
  std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_WRITE, &info));
  if (!file) return fail("Cannot write " + path.string() + ": " + sf_strerror(nullptr));
  // Keep full-scale peaks from wrapping in the integer formats.
  sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  // Before the first frame: the streaming formats write their tags with the header.
  if (tags) {
    const std::pair<int, const std::string*> strings[] = {
        {SF_STR_TITLE, &tags->title}, {SF_STR_ARTIST, &tags->artist}, {SF_STR_ALBUM, &tags->album}};
    for (const auto& [kind, text] : strings) {
      if (!text->empty() && sf_set_string(file.get(), kind, text->c_str()) != 0)
        return fail("Cannot tag " + path.string() + ": " + sf_strerror(file.get()));
    }
  }
  const sf_count_t frames = clip.FrameCount();
  if (sf_writef_float(file.get(), clip.samples.data(), frames) != frames) {
    return fail("Cannot write " + path.string() + ": " + sf_strerror(file.get()));
  }
  return true;
}

}  // namespace vt
