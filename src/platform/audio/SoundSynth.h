#pragma once
// A small synthesiser for the game's short sounds: a clip is a sum of notes,
// each an oscillator (or noise) with an exponential pitch glide, a linear
// attack, an exponential decay and an optional one-pole low-pass. Rendering is
// deterministic (the noise is seeded), so a sound is the same on every run.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vt {

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };

struct SynthNote {
  double start = 0.0;        // seconds into the clip
  double duration = 0.1;     // seconds
  SynthWave wave = SynthWave::Sine;
  double freq = 440.0;       // Hz at the start
  double freqEnd = 0.0;      // Hz at the end; 0 = no glide
  float gain = 0.5f;
  double attack = 0.002;     // seconds
  double decay = 0.0;        // seconds for the level to fall to 1/e; 0 = hold
  double lowpass = 0.0;      // cut-off Hz; 0 = none
  unsigned seed = 1;         // noise seed
};

// Mono clip at `sampleRate`, long enough for every note plus `tail` seconds;
// peaks are limited to 0.95.
AudioClipPtr SynthesizeClip(const std::string& name, const std::vector<SynthNote>& notes, int sampleRate = 44100,
                            double tail = 0.01);

}  // namespace vt
