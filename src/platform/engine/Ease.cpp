/*
 * Maps tween time to progress with one closed formula per curve. Times outside the open range 0 to
 * 1 are settled first, so the formulas need not land exactly on their end values. The Back and
 * Elastic curves leave the range 0 to 1 on the way, so callers must cope with overshoot.
 */
#include "platform/engine/Ease.h"

#include <cmath>

#include "platform/engine/Math.h"

namespace vt {

namespace {
// Sets how far the Back curves overshoot; a larger value swings further.
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness, each shifted so that neighbours meet at 1, with low points
// at 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: t becomes about -0.0455 and the
// result is 0.7656.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t, int flashes) {
  if (t <= 0) return 0;
  // An even number of flashes ends back at the start value, so its final progress is 0.
  if (t >= 1) return (ease == Ease::Flash && flashes % 2 == 0) ? 0.0f : 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    // Negative until t is about 0.63: at 0.5 it gives about -0.088, a short pull back before
    // moving forward.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: {
      const float p = 0.3f;
      // A sine of period p that fades by 2^(-10t) around 1. The shift by p / 4 makes it -1 at t =
      // 0, so the curve starts at 0.
      return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * (2 * kPi) / p) + 1;
    }
    case Ease::Flash: {
      int n = flashes < 1 ? 1 : flashes;
      // Time is split into n equal legs, even ones rising and odd ones falling. With 3 flashes, t
      // = 0.4 gives x = 1.2: leg 1, f = 0.2, result 0.8.
      float x = t * static_cast<float>(n);
      int leg = static_cast<int>(x);
      float f = x - static_cast<float>(leg);
      return leg % 2 == 0 ? f : 1 - f;
    }
  }
  return t;
}

}  // namespace vt
