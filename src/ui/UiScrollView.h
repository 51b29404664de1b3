#pragma once
// A scroll view: the object's rect is the viewport, `content` (a child
// anchored at the viewport's top-left, pivot (0, 0)) moves inside it. Dragging
// moves the content with the finger; released, it glides on and slows down
// (inertia, decelerationRate per second); the wheel scrolls by
// scrollSensitivity units a notch. The content never leaves its bounds.
// normalizedPosition follows the usual convention: x 0 = left edge,
// y 1 = top, 0 = bottom; a content smaller than the viewport reads (0, 1).
// Children are clipped to the viewport when drawn and hit.
#include "platform/engine/Component.h"
#include "ui/UiElement.h"
#include "ui/UiEvent.h"

namespace vt {

class RectTransform;

class UiScrollView : public Component, public UiPointerHandler {
 public:
  RectTransform* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40;
  // Raised with the normalized position whenever the content moved.
  UiEvent<Vec2> onValueChanged;

  // How far the content is scrolled, reference units (x to the right, y down).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  Vec2 MaxOffset() const;
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  // Viewport and content sizes in reference units.
  Vec2 ViewSize() const;
  Vec2 ContentSize() const;

  void Update() override;

  bool IsDragHandler() const override { return true; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  bool OnScroll(Vec2 delta) override;

 private:
  Vec2 Clamp(Vec2 o) const;
  void Apply();
  Vec2 offset_;
  Vec2 velocity_;
  bool dragging_ = false;
};

}  // namespace vt
