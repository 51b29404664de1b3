#include "Master.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "Dsp.h"

namespace vt::composer {

void LimitMaster(std::vector<float>& left, std::vector<float>& right) {
  const std::size_t n = left.size();
  const float ceiling = DbToGain(kCeilingDb);
  const float threshold = ceiling * 0.96f;
  const std::size_t look = 66;  // 1.5 ms
  const float release = 1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(kSampleRate)));
  std::vector<float> need(n);
  for (std::size_t i = 0; i < n; ++i) {
    float p = std::max(std::fabs(left[i]), std::fabs(right[i]));
    need[i] = p > threshold ? threshold / p : 1.0f;
  }
  // Forward-looking minimum over [i, i + look), via a monotonic deque.
  std::vector<float> gain(n);
  std::deque<std::size_t> window;
  std::size_t next = 0;
  for (std::size_t i = 0; i < n; ++i) {
    while (next < n && next < i + look) {
      while (!window.empty() && need[window.back()] >= need[next]) window.pop_back();
      window.push_back(next++);
    }
    while (window.front() < i) window.pop_front();
    gain[i] = need[window.front()];
  }
  // Instant attack (already early by `look`), smooth release, then a box
  // average over `look` samples so the gain never steps.
  float env = 1.0f;
  for (std::size_t i = 0; i < n; ++i) {
    env = std::min(gain[i], env + (1.0f - env) * release);
    gain[i] = env;
  }
  double sum = 0.0;
  std::vector<float> history(look, 1.0f);
  sum = static_cast<double>(look);
  const float knee = ceiling * 0.9f;
  auto clip = [&](float x) {
    float a = std::fabs(x);
    if (a <= knee) return x;
    float over = (a - knee) / (ceiling - knee);
    float y = knee + (ceiling - knee) * std::tanh(over);
    return x < 0.0f ? -y : y;
  };
  for (std::size_t i = 0; i < n; ++i) {
    sum += gain[i] - history[i % look];
    history[i % look] = gain[i];
    float g = static_cast<float>(sum / static_cast<double>(look));
    left[i] = clip(left[i] * g);
    right[i] = clip(right[i] * g);
  }
}

namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0.0, z2 = 0.0;
  double Tick(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages, designed for 44.1 kHz from their analogue prototypes.
Biquad KShelf() {
  const double g = 3.999843853973347, q = 0.7071752369554196, fc = 1681.974450955533;
  double A = std::pow(10.0, g / 40.0), w0 = 2.0 * std::numbers::pi * fc / kSampleRate, alpha = std::sin(w0) / (2.0 * q);
  double c = std::cos(w0), sa = 2.0 * std::sqrt(A) * alpha;
  double a0 = (A + 1) - (A - 1) * c + sa;
  return {A * ((A + 1) + (A - 1) * c + sa) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
          A * ((A + 1) + (A - 1) * c - sa) / a0, 2 * ((A - 1) - (A + 1) * c) / a0, ((A + 1) - (A - 1) * c - sa) / a0};
}

Biquad KHighPass() {
  const double q = 0.5003270373238773, fc = 38.13547087602444;
  double w0 = 2.0 * std::numbers::pi * fc / kSampleRate, alpha = std::sin(w0) / (2.0 * q), c = std::cos(w0);
  double a0 = 1 + alpha;
  return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

Biquad Peaking(double fc, double q, double gainDb) {
  double A = std::pow(10.0, gainDb / 40.0), w0 = 2.0 * std::numbers::pi * fc / kSampleRate;
  double alpha = std::sin(w0) / (2.0 * q), c = std::cos(w0), a0 = 1 + alpha / A;
  return {(1 + alpha * A) / a0, -2 * c / a0, (1 - alpha * A) / a0, -2 * c / a0, (1 - alpha / A) / a0};
}

Biquad HighShelf(double fc, double gainDb) {
  double A = std::pow(10.0, gainDb / 40.0), w0 = 2.0 * std::numbers::pi * fc / kSampleRate;
  double alpha = std::sin(w0) / 2.0 * std::sqrt(2.0), c = std::cos(w0), sa = 2.0 * std::sqrt(A) * alpha;
  double a0 = (A + 1) - (A - 1) * c + sa;
  return {A * ((A + 1) + (A - 1) * c + sa) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
          A * ((A + 1) + (A - 1) * c - sa) / a0, 2 * ((A - 1) - (A + 1) * c) / a0, ((A + 1) - (A - 1) * c - sa) / a0};
}

}  // namespace

void MasterEq(std::vector<float>& left, std::vector<float>& right, float lowMidDb, float airDb) {
  std::vector<float>* channels[2] = {&left, &right};
  for (auto* ch : channels) {
    Biquad mud = Peaking(320.0, 0.7, lowMidDb), air = HighShelf(4500.0, airDb);
    for (float& v : *ch) v = static_cast<float>(air.Tick(mud.Tick(v)));
  }
}

LevelStats MeasureLevels(const std::vector<float>& x) {
  LevelStats st;
  const std::size_t frames = x.size() / 2;
  if (frames == 0) return st;
  double peak = 0.0, power = 0.0;
  for (float v : x) {
    peak = std::max(peak, static_cast<double>(std::fabs(v)));
    power += static_cast<double>(v) * v;
  }
  st.peakDb = GainToDb(static_cast<float>(peak));
  st.rmsDb = 10.0f * static_cast<float>(std::log10(std::max(1e-18, power / static_cast<double>(x.size()))));

  // K-weighted power in 400 ms blocks with 75% overlap.
  Biquad shelf[2] = {KShelf(), KShelf()}, hp[2] = {KHighPass(), KHighPass()};
  const std::size_t hop = static_cast<std::size_t>(0.1 * kSampleRate);
  std::vector<double> hopPower;
  double acc = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    for (int ch = 0; ch < 2; ++ch) {
      double z = hp[ch].Tick(shelf[ch].Tick(x[2 * i + static_cast<std::size_t>(ch)]));
      acc += z * z;
    }
    if ((i + 1) % hop == 0) {
      hopPower.push_back(acc / static_cast<double>(hop));
      acc = 0.0;
    }
  }
  std::vector<double> blocks;
  for (std::size_t i = 3; i < hopPower.size(); ++i)
    blocks.push_back((hopPower[i] + hopPower[i - 1] + hopPower[i - 2] + hopPower[i - 3]) / 4.0);
  auto loud = [](double p) { return -0.691 + 10.0 * std::log10(std::max(p, 1e-18)); };
  auto gatedMean = [&](double gate) {
    double sum = 0.0;
    std::size_t count = 0;
    for (double b : blocks)
      if (loud(b) > gate) {
        sum += b;
        ++count;
      }
    return count ? sum / static_cast<double>(count) : 0.0;
  };
  double absolute = gatedMean(-70.0);
  if (absolute > 0.0) st.lufs = static_cast<float>(loud(gatedMean(loud(absolute) - 10.0)));
  return st;
}

std::vector<float> WindowRmsDb(const std::vector<float>& x, double windowSeconds) {
  std::vector<float> out;
  const std::size_t len = static_cast<std::size_t>(windowSeconds * kSampleRate) * 2;
  for (std::size_t start = 0; start + len <= x.size(); start += len) {
    double p = 0.0;
    for (std::size_t i = start; i < start + len; ++i) p += static_cast<double>(x[i]) * x[i];
    out.push_back(10.0f * static_cast<float>(std::log10(std::max(1e-18, p / static_cast<double>(len)))));
  }
  return out;
}

}  // namespace vt::composer
