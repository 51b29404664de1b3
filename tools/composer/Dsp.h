#pragma once
// Small signal-processing blocks shared by the composer's instruments and
// effects: band-limited oscillators (polyBLEP), a TPT state-variable filter,
// one-pole filters and a white-noise source. All are plain values, per voice.
#include <cmath>
#include <cstdint>

namespace vt::composer {

inline constexpr double kSampleRate = 44100.0;
inline constexpr float kPi = 3.14159265358979f;

inline float MidiToHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }
inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float GainToDb(float g) { return g > 1e-9f ? 20.0f * std::log10(g) : -180.0f; }

// Residual that removes the step discontinuity of a naive waveform at phase 0.
inline float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

enum class Wave { Sine, Saw, Square, Pulse, Triangle };

// Phase-accumulating oscillator; `width` is the pulse duty cycle.
struct Oscillator {
  float phase = 0.0f;

  float Tick(Wave wave, float hz, float width = 0.5f) {
    float dt = hz / static_cast<float>(kSampleRate);
    if (dt > 0.45f) dt = 0.45f;
    float t = phase;
    float out = 0.0f;
    switch (wave) {
      case Wave::Sine: out = std::sin(2.0f * kPi * t); break;
      case Wave::Saw: out = 2.0f * t - 1.0f - PolyBlep(t, dt); break;
      case Wave::Square:
      case Wave::Pulse: {
        float w = wave == Wave::Square ? 0.5f : width;
        out = (t < w ? 1.0f : -1.0f) + PolyBlep(t, dt);
        float t2 = t - w + (t < w ? 1.0f : 0.0f);
        out -= PolyBlep(t2, dt);
        break;
      }
      case Wave::Triangle:  // harmonics fall at 12 dB/octave: naive is clean enough
        out = 1.0f - 4.0f * std::fabs(t - 0.5f);
        break;
    }
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
    return out;
  }
};

// Zavalishin's topology-preserving state-variable filter: stable under fast
// cutoff sweeps. Call SetCutoff at any rate; Tick returns low, band and high.
struct Svf {
  float g = 0.0f, k = 1.4f, a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
  float ic1 = 0.0f, ic2 = 0.0f;
  float low = 0.0f, band = 0.0f, high = 0.0f;

  void Set(float hz, float resonance) {  // resonance 0..1
    float limit = static_cast<float>(kSampleRate) * 0.45f;
    if (hz > limit) hz = limit;
    if (hz < 10.0f) hz = 10.0f;
    g = std::tan(kPi * hz / static_cast<float>(kSampleRate));
    k = 2.0f - 1.9f * resonance;
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  void Tick(float v0) {
    float v3 = v0 - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    low = v2;
    band = v1;
    high = v0 - k * v1 - v2;
  }
};

struct OnePoleLow {
  float a = 0.0f, z = 0.0f;
  void Set(float hz) { a = 1.0f - std::exp(-2.0f * kPi * hz / static_cast<float>(kSampleRate)); }
  float Tick(float x) { return z += a * (x - z); }
};

struct OnePoleHigh {
  OnePoleLow lp;
  void Set(float hz) { lp.Set(hz); }
  float Tick(float x) { return x - lp.Tick(x); }
};

// White noise in [-1, 1) from a 32-bit xorshift, seeded per voice.
struct Noise {
  std::uint32_t s;
  explicit Noise(std::uint32_t seed = 0x1234567u) : s(seed ? seed : 1u) {}
  float Tick() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) * (2.0f / 4294967296.0f) - 1.0f;
  }
};

// Smooth saturation that stays within (-1, 1).
inline float SoftClip(float x) {
  if (x > 3.0f) return 1.0f;
  if (x < -3.0f) return -1.0f;
  float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

}  // namespace vt::composer
