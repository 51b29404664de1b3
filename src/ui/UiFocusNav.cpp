#include "ui/UiFocusNav.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt {
namespace {

// The gap between two spans (0 when they overlap).
float SpanGap(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }

}  // namespace

int NearestInDirection(const Rect& from, const std::vector<Rect>& candidates, int dx, int dy) {
  if (dx == 0 && dy == 0) return -1;
  const Vec2 centre{from.x + from.w / 2, from.y + from.h / 2};
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Rect& c = candidates[i];
    const Vec2 mid{c.x + c.w / 2, c.y + c.h / 2};
    const float along = (mid.x - centre.x) * static_cast<float>(dx) + (mid.y - centre.y) * static_cast<float>(dy);
    if (along <= 1) continue;  // not ahead
    // How far off the line of travel: the gap between the spans across it,
    // then the distance of the middles, so a widget in the same row or
    // column wins over a nearer one beside it.
    const float gap = dx != 0 ? SpanGap(from.y, from.y + from.h, c.y, c.y + c.h)
                              : SpanGap(from.x, from.x + from.w, c.x, c.x + c.w);
    const float off = dx != 0 ? std::fabs(mid.y - centre.y) : std::fabs(mid.x - centre.x);
    const float score = along + gap * 4 + off * 0.5f;
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int NearestTo(const Rect& from, const std::vector<Rect>& candidates) {
  const Vec2 centre{from.x + from.w / 2, from.y + from.h / 2};
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Rect& c = candidates[i];
    const float d = (Vec2{c.x + c.w / 2, c.y + c.h / 2} - centre).Length();
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace vt
