#pragma once
// Where a UI object sits on screen. Positions are in reference units (the
// canvas's reference resolution, 1280x720 by default) and y grows downwards:
// anchor (0, 0) is the parent's top-left corner, (1, 1) its bottom-right.
// The anchors pick a point or a box in the parent; the pivot is the point of
// this rect that anchoredPosition places; sizeDelta is the size beyond the
// anchor box (the whole size when both anchors coincide). The object's local
// scale (Transform) scales the rect about its pivot and passes on to children,
// so scale tweens pop whole panels. Layout (UiRoot) writes `rect` in screen pixels.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/RenderTypes.h"

namespace vt {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Fixed-size rect at one anchor point, placed by its pivot (= the anchor).
  RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
  // Stretched over the parent with margins in reference units.
  RectTransform& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  // The laid-out rect in screen pixels and the pixels per reference unit
  // (the canvas scale times every local scale down to here); valid after layout.
  Rect rect;
  Vec2 scale{1, 1};

  // Lays this rect out inside a parent rect of the given scale.
  void Layout(const Rect& parent, Vec2 parentScale);
  bool Contains(Vec2 screenPoint) const;
  // Size in reference units (rect / scale).
  Vec2 ReferenceSize() const;
};

}  // namespace vt
