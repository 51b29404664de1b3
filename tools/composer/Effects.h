#pragma once
// Send effects and stereo helpers of the composer's mixer: a Freeverb-style
// stereo reverb, a tempo-synced ping-pong delay and a slow chorus that widens
// a mono part. Each processes whole buffers in place or into a stereo pair.
#include <cstddef>
#include <vector>

namespace vt::composer {

class Reverb {
 public:
  Reverb(float roomSize, float damping);
  // Adds the reverb of mono `in` (n samples) into left/right, scaled by `wet`.
  void Process(const float* in, float* left, float* right, std::size_t n, float wet);

 private:
  struct Comb {
    std::vector<float> buf;
    std::size_t pos = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> buf;
    std::size_t pos = 0;
  };
  Comb combs_[2][8];
  Allpass allpasses_[2][4];
  float feedback_, damp_;
};

class PingPongDelay {
 public:
  PingPongDelay(double delaySeconds, float feedback);
  void Process(const float* in, float* left, float* right, std::size_t n, float wet);

 private:
  std::vector<float> left_, right_;
  std::size_t pos_ = 0;
  float feedback_;
  float lowL_ = 0.0f, lowR_ = 0.0f;
};

// Writes a widened copy of mono `in` into left/right (added), gain `level`.
void ChorusWiden(const float* in, float* left, float* right, std::size_t n, float level, float width);

// Adds mono `in` into left/right at a constant-power pan (-1 left .. 1 right).
void PanInto(const float* in, float* left, float* right, std::size_t n, float level, float pan);

}  // namespace vt::composer
