#pragma once
// Small synthesised songs for the beat and bar tests: drums, a bass note and a
// distorted guitar on a known beat grid, so a test knows every true beat.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vt::synth {

class Noise {
 public:
  explicit Noise(std::uint64_t seed = 12345) : state_(seed) {}
  float Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0);
  }

 private:
  std::uint64_t state_;
};

inline AudioClip Silence(int rate, double seconds) {
  AudioClip clip;
  clip.name = "synth";
  clip.sampleRate = rate;
  clip.channels = 1;
  clip.samples.assign(static_cast<std::size_t>(seconds * rate), 0.f);
  return clip;
}

// Adds `seconds` of `voice(t)` from `at` on.
template <typename Voice>
void Play(AudioClip& clip, double at, double seconds, Voice voice) {
  const auto first = static_cast<std::int64_t>(at * clip.sampleRate);
  const auto count = static_cast<std::int64_t>(seconds * clip.sampleRate);
  for (std::int64_t i = 0; i < count && first + i < clip.FrameCount(); ++i) {
    if (first + i >= 0) clip.samples[first + i] += voice(static_cast<double>(i) / clip.sampleRate);
  }
}

inline void Kick(AudioClip& clip, double at, float gain = 0.7f) {
  double phase = 0;
  const double rate = clip.sampleRate;
  Play(clip, at, 0.25, [&](double t) {
    phase += 2 * M_PI * (50 + 70 * std::exp(-t * 35)) / rate;
    return static_cast<float>(gain * std::sin(phase) * std::exp(-t * 12));
  });
}

inline void Snare(AudioClip& clip, double at, Noise& noise, float gain = 0.45f) {
  Play(clip, at, 0.18, [&](double t) {
    return static_cast<float>(gain * std::exp(-t * 22) * (0.8 * noise.Next() + 0.4 * std::sin(2 * M_PI * 190 * t)));
  });
}

inline void HiHat(AudioClip& clip, double at, Noise& noise, float gain = 0.12f) {
  float last = 0;
  Play(clip, at, 0.05, [&](double t) {
    const float white = noise.Next();
    const float v = static_cast<float>(gain * (white - last) * std::exp(-t * 90));
    last = white;
    return v;
  });
}

// A clipped power chord (root and fifth, sawtooth): the wall of sound of a
// heavy guitar, sustained for `seconds`.
inline void GuitarChord(AudioClip& clip, double at, double seconds, double rootHz, float gain = 0.25f) {
  Play(clip, at, seconds, [&](double t) {
    auto saw = [](double x) { return 2 * (x - std::floor(x + 0.5)); };
    const double raw = saw(rootHz * t) + saw(1.4983 * rootHz * t) + 0.5 * saw(2 * rootHz * t);
    const double envelope = std::min(1.0, t / 0.005) * std::min(1.0, (seconds - t) / 0.01);
    return static_cast<float>(gain * envelope * std::tanh(3.0 * raw));
  });
}

inline void Bass(AudioClip& clip, double at, double seconds, double hz, float gain = 0.35f) {
  Play(clip, at, seconds, [&](double t) {
    return static_cast<float>(gain * std::sin(2 * M_PI * hz * t) * std::exp(-t * 3) * std::min(1.0, t / 0.003));
  });
}

}  // namespace vt::synth
