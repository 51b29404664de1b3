#pragma once
// A decoded song or sound: interleaved float samples in [-1, 1] at the file's
// own sample rate and channel count. Shared read-only between the mixer, the
// analysis and the game once loaded.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vt {

// Samples of the clip that make one analysis frame, whatever the sample rate
// (30 frames per second at 44.1 kHz).
inline constexpr int kSamplesPerAnalysisFrame = 1470;

struct AudioClip {
  std::string name;             // file stem or sound item name
  std::filesystem::path source; // the file it was decoded from; empty for made sounds
  int sampleRate = 0;           // frames of samples per second
  int channels = 0;
  std::vector<float> samples;   // interleaved, FrameCount() * channels values

  std::int64_t FrameCount() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
  // Analysis frames covered by the clip (a partial last frame counts).
  int TotalAnalysisFrames() const {
    return static_cast<int>((FrameCount() + kSamplesPerAnalysisFrame - 1) / kSamplesPerAnalysisFrame);
  }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Decodes a wav, flac, ogg/vorbis, opus or mp3 file. On failure returns null and
// sets *error to a sentence a player can act on ("... is not an audio file").
// Refuses files longer than kMaxClipSeconds.
inline constexpr double kMaxClipSeconds = 30 * 60;
AudioClipPtr LoadAudioClip(const std::filesystem::path& path, std::string* error);

}  // namespace vt
