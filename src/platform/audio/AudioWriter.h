#pragma once
// Writes a clip to a sound file (libsndfile behind it). Used to make test
// fixtures and evaluation sets; the game itself never writes audio.
#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"

namespace vt {

enum class AudioFileFormat { Wav16, Flac, OggVorbis, OggOpus, Mp3 };

// True when this build's libsndfile can write `format` at `sampleRate` with
// `channels` channels.
bool CanWriteAudioFormat(AudioFileFormat format, int sampleRate, int channels);

// Text tags written into the file's own tag block (RIFF INFO for wav, Vorbis
// comments for FLAC, Ogg Vorbis and Opus; ID3v2 for mp3); empty ones are left out.
struct AudioFileTags {
  std::string title;
  std::string artist;
  std::string album;
};

// Writes the clip, with `tags` when given; on failure returns false, logs and
// sets *error (if given).
bool WriteAudioFile(const AudioClip& clip, const std::filesystem::path& path, AudioFileFormat format,
                    std::string* error, const AudioFileTags* tags = nullptr);

}  // namespace vt
