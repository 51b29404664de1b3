#pragma once
// Easing curves for tweens: t in [0, 1] maps to eased progress, 0 → 0 and 1 → 1.
// OutQuad is the default ease. Flash swings between start and end `flashes`
// times (odd counts end on the end value, even counts back at the start).
namespace vt {

enum class Ease {
  Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine, InBack, OutBack, InOutBack, OutBounce, OutElastic, Flash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t, int flashes = 3);

}  // namespace vt
