#include "platform/render/RenderTypes.h"

#include <algorithm>
#include <cmath>

namespace vt {

Color Lerp(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Color WithAlpha(Color c, float alphaScale) {
  c.a = static_cast<std::uint8_t>(std::lround(std::clamp(c.a * alphaScale, 0.0f, 255.0f)));
  return c;
}

}  // namespace vt
