/*
 * Renders notes one after another into a single mono buffer, where overlapping notes add up, then
 * lowers the whole clip if its peak is too high. Each note passes from oscillator through low-pass
 * to envelope, with its own phase, filter and noise state, so its sound does not depend on the
 * notes before it.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vt {

namespace {

double Oscillator(SynthWave wave, double phase, std::uint32_t& noise) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case SynthWave::Sine: return std::sin(2.0 * std::numbers::pi * p);
    case SynthWave::Square: return p < 0.5 ? 1.0 : -1.0;
    case SynthWave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case SynthWave::Saw: return 2.0 * p - 1.0;
    case SynthWave::Noise:
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      // Maps the 32-bit state onto about -1 to 1.
      return static_cast<double>(noise) / 2147483648.0 - 1.0;
  }
  return 0.0;
}

}  // namespace

AudioClipPtr SynthesizeClip(const std::string& name, const std::vector<SynthNote>& notes, int sampleRate,
                            double tail) {
  double length = 0.0;
  for (const SynthNote& note : notes) length = std::max(length, note.start + note.duration);
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = sampleRate;
  clip->channels = 1;
  clip->samples.assign(static_cast<std::size_t>(std::ceil((length + tail) * sampleRate)) + 1, 0.f);

  for (const SynthNote& note : notes) {
    const auto first = static_cast<std::int64_t>(note.start * sampleRate);
    const auto count = static_cast<std::int64_t>(note.duration * sampleRate);
    const double endFreq = note.freqEnd > 0.0 ? note.freqEnd : note.freq;
    // An alpha of 1 makes the filter follow its input exactly, so no cut-off means no filtering.
    const double alpha = note.lowpass > 0.0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * note.lowpass / sampleRate) : 1.0;
    // Xorshift never leaves zero, so a zero seed would give a constant instead of noise.
    std::uint32_t noise = note.seed ? note.seed : 1u;
    double phase = 0.0;
    double filtered = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / sampleRate;
      const double along = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
      // The glide moves by equal ratios: 440 to 880 Hz passes about 622 Hz halfway.
      const double freq = note.freq * std::pow(endFreq / note.freq, along);
      // Summing the phase step by step keeps the wave unbroken while the frequency changes.
      phase += freq / sampleRate;
      double level = note.attack > 0.0 ? std::min(1.0, t / note.attack) : 1.0;
      if (note.decay > 0.0) level *= std::exp(-t / note.decay);
      // A short fade at the end keeps the note from clicking off.
      const double release = std::min(1.0, static_cast<double>(count - i) / (0.003 * sampleRate));
      filtered += alpha * (Oscillator(note.wave, phase, noise) - filtered);
      // A negative index wraps to a huge value, so the check below drops it too.
      const std::size_t at = static_cast<std::size_t>(first + i);
      if (at < clip->samples.size()) clip->samples[at] += static_cast<float>(filtered * level * release * note.gain);
    }
  }
  float peak = 0.f;
  for (float s : clip->samples) peak = std::max(peak, std::abs(s));
  // One factor for all samples keeps the balance between notes: a peak of 1.9 halves everything.
  if (peak > 0.95f)
    for (float& s : clip->samples) s *= 0.95f / peak;
  return clip;
}

}  // namespace vt
