#pragma once
// The play's readout until the HUD takes over: points top-left, hearts and
// combo top-right, the song's progress along the bottom and a banner text in
// the middle (empty: none). Sizes follow the output height (720 px = 1).
// Draws only; formats points with thousands separators.
#include <string>
#include <string_view>

#include "platform/render/Renderer.h"

namespace vt {

class PlayOverlay {
 public:
  static constexpr int kMaxHearts = 3;
  // progress is clamped to [0, 1]; hearts to [0, kMaxHearts].
  static void Draw(Renderer& renderer, int points, int combo, int hearts, float progress,
                   std::string_view banner);
  static std::string FormatPoints(int points);  // 12480 -> "12,480"
};

}  // namespace vt
