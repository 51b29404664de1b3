#pragma once
// The master bus and its meters: a look-ahead peak limiter with a soft knee
// that keeps every sample below the ceiling, and level measurements (sample
// peak, RMS, and integrated loudness after ITU-R BS.1770 K-weighting and gating).
#include <cstddef>
#include <vector>

namespace vt::composer {

inline constexpr float kCeilingDb = -2.0f;  // leaves room for lossy-codec overshoot

// The master's tone: a broad cut or boost around 320 Hz and a shelf above 4.5 kHz.
void MasterEq(std::vector<float>& left, std::vector<float>& right, float lowMidDb, float airDb);

// Limits stereo left/right in place so that no sample exceeds kCeilingDb.
void LimitMaster(std::vector<float>& left, std::vector<float>& right);

struct LevelStats {
  float peakDb = -180.0f;
  float rmsDb = -180.0f;
  float lufs = -180.0f;
};

// `interleaved` holds stereo frames.
LevelStats MeasureLevels(const std::vector<float>& interleaved);

// RMS in dBFS of each `windowSeconds` window (both channels), in order.
std::vector<float> WindowRmsDb(const std::vector<float>& interleaved, double windowSeconds);

}  // namespace vt::composer
