#include "Effects.h"

#include <cmath>

#include "Dsp.h"

namespace vt::composer {

Reverb::Reverb(float roomSize, float damping) : feedback_(0.7f + 0.28f * roomSize), damp_(damping) {
  static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kAllpass[4] = {556, 441, 341, 225};
  for (int ch = 0; ch < 2; ++ch) {
    int spread = ch * 23;
    for (int i = 0; i < 8; ++i) combs_[ch][i].buf.assign(static_cast<std::size_t>(kComb[i] + spread), 0.0f);
    for (int i = 0; i < 4; ++i) allpasses_[ch][i].buf.assign(static_cast<std::size_t>(kAllpass[i] + spread), 0.0f);
  }
}

void Reverb::Process(const float* in, float* left, float* right, std::size_t n, float wet) {
  float* outs[2] = {left, right};
  for (int ch = 0; ch < 2; ++ch) {
    float* out = outs[ch];
    for (std::size_t s = 0; s < n; ++s) {
      float x = in[s] * 0.015f;
      float acc = 0.0f;
      for (Comb& c : combs_[ch]) {
        float y = c.buf[c.pos];
        c.store = y * (1.0f - damp_) + c.store * damp_;
        c.buf[c.pos] = x + c.store * feedback_;
        if (++c.pos == c.buf.size()) c.pos = 0;
        acc += y;
      }
      for (Allpass& a : allpasses_[ch]) {
        float b = a.buf[a.pos];
        a.buf[a.pos] = acc + b * 0.5f;
        acc = b - acc;
        if (++a.pos == a.buf.size()) a.pos = 0;
      }
      out[s] += acc * wet;
    }
  }
}

PingPongDelay::PingPongDelay(double delaySeconds, float feedback) : feedback_(feedback) {
  std::size_t len = static_cast<std::size_t>(delaySeconds * kSampleRate);
  if (len < 1) len = 1;
  left_.assign(len, 0.0f);
  right_.assign(len, 0.0f);
}

void PingPongDelay::Process(const float* in, float* left, float* right, std::size_t n, float wet) {
  const float a = 1.0f - std::exp(-2.0f * kPi * 3500.0f / static_cast<float>(kSampleRate));
  for (std::size_t s = 0; s < n; ++s) {
    float l = left_[pos_];
    float r = right_[pos_];
    lowL_ += a * (l - lowL_);
    lowR_ += a * (r - lowR_);
    left_[pos_] = in[s] + lowR_ * feedback_;
    right_[pos_] = lowL_ * feedback_;
    if (++pos_ == left_.size()) pos_ = 0;
    left[s] += l * wet;
    right[s] += r * wet;
  }
}

void ChorusWiden(const float* in, float* left, float* right, std::size_t n, float level, float width) {
  const std::size_t kMax = 2048;
  std::vector<float> ring(kMax, 0.0f);
  const float fs = static_cast<float>(kSampleRate);
  float dl = 0.0f, dr = 0.0f;
  for (std::size_t s = 0; s < n; ++s) {
    ring[s % kMax] = in[s];
    if (s % 32 == 0) {  // the slow LFOs are sampled every 32 samples
      float t = static_cast<float>(s) / fs;
      dl = (0.011f + 0.003f * std::sin(2.0f * kPi * 0.31f * t)) * fs;
      dr = (0.017f + 0.003f * std::sin(2.0f * kPi * 0.37f * t + 1.7f)) * fs;
    }
    auto tap = [&](float d) {
      float pos = static_cast<float>(s) - d;
      if (pos < 0.0f) return 0.0f;
      std::size_t i = static_cast<std::size_t>(pos);
      float f = pos - static_cast<float>(i);
      return ring[i % kMax] * (1.0f - f) + ring[(i + 1) % kMax] * f;
    };
    float wl = tap(dl), wr = tap(dr);
    float dry = in[s] * (1.0f - 0.6f * width);
    left[s] += level * (dry + width * 0.85f * wl);
    right[s] += level * (dry + width * 0.85f * wr);
  }
}

void PanInto(const float* in, float* left, float* right, std::size_t n, float level, float pan) {
  float angle = (pan + 1.0f) * 0.25f * kPi;
  float gl = level * std::cos(angle) * 1.41421356f;
  float gr = level * std::sin(angle) * 1.41421356f;
  for (std::size_t s = 0; s < n; ++s) {
    left[s] += in[s] * gl;
    right[s] += in[s] * gr;
  }
}

}  // namespace vt::composer
