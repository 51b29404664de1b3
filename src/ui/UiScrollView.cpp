/*
 * Keeps the scroll position as one offset in reference units and places the content at its
 * negation. Dragging, the wheel, normalized positions and the glide in Update all go through
 * SetOffset, which clamps, moves the content and notifies. The limits are worked out afresh from
 * the current sizes on each call.
 */
#include "ui/UiScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/RectTransform.h"

namespace vt {

Vec2 UiScrollView::ViewSize() const {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  return rt ? rt->ReferenceSize() : Vec2{};
}

Vec2 UiScrollView::ContentSize() const {
  if (!content) return {};
  const Vec2 view = ViewSize();
  // Stretched anchors add their share of the viewport: anchors 0 to 1 with sizeDelta 0 in a
  // 300-wide view give 300.
  return {content->sizeDelta.x + (content->anchorMax.x - content->anchorMin.x) * view.x,
          content->sizeDelta.y + (content->anchorMax.y - content->anchorMin.y) * view.y};
}

Vec2 UiScrollView::MaxOffset() const {
  const Vec2 view = ViewSize(), size = ContentSize();
  return {horizontal ? std::max(0.0f, size.x - view.x) : 0, vertical ? std::max(0.0f, size.y - view.y) : 0};
}

Vec2 UiScrollView::Clamp(Vec2 o) const {
  const Vec2 m = MaxOffset();
  return {std::clamp(o.x, 0.0f, m.x), std::clamp(o.y, 0.0f, m.y)};
}

// The offset is stored and applied before listeners run, so they read the new position; a move
// clamped away raises nothing.
void UiScrollView::SetOffset(Vec2 o) {
  o = Clamp(o);
  const bool moved = o.x != offset_.x || o.y != offset_.y;
  offset_ = o;
  Apply();
  if (moved) onValueChanged.Invoke(normalizedPosition());
}

Vec2 UiScrollView::normalizedPosition() const {
  const Vec2 m = MaxOffset();
  // y is flipped: offset 50 of 200 reads 0.75.
  return {m.x > 0 ? offset_.x / m.x : 0, m.y > 0 ? 1 - offset_.y / m.y : 1};
}

void UiScrollView::SetNormalizedPosition(Vec2 p) {
  const Vec2 m = MaxOffset();
  velocity_ = {};
  SetOffset({std::clamp(p.x, 0.0f, 1.0f) * m.x, (1 - std::clamp(p.y, 0.0f, 1.0f)) * m.y});
}

void UiScrollView::Apply() {
  if (content) content->anchoredPosition = {-offset_.x, -offset_.y};
}

void UiScrollView::Update() {
  // The content may have shrunk under the offset (fewer list rows).
  const Vec2 clamped = Clamp(offset_);
  if (clamped.x != offset_.x || clamped.y != offset_.y) SetOffset(clamped);
  if (dragging_ || !inertia) return;
  const float dt = Time::unscaledDeltaTime();
  if (dt <= 0 || (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1)) {
    velocity_ = {};
    return;
  }
  const Vec2 before = offset_;
  SetOffset(offset_ + velocity_ * dt);
  // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, 13.5% of the
  // speed is left after one second.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  // Stopped by an edge: no gliding into it on the next frames.
  if (offset_.x == before.x) velocity_.x = 0;
  if (offset_.y == before.y) velocity_.y = 0;
}

void UiScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {};
}

void UiScrollView::OnDrag(const PointerEvent& e) {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  const Vec2 s = rt ? rt->scale : Vec2{1, 1};
  // Screen movement becomes reference units, negated: a finger going 30 up at scale 1.5 adds 20 to
  // the offset.
  const Vec2 d{horizontal && s.x != 0 ? -e.delta.x / s.x : 0, vertical && s.y != 0 ? -e.delta.y / s.y : 0};
  SetOffset(offset_ + d);
  const float dt = Time::unscaledDeltaTime();
  // Blends in 80% of the newest speed to smooth jitter: from rest, 4 units in 0.016 s give 200 per
  // second.
  if (dt > 0) velocity_ = velocity_ * 0.2f + d * (0.8f / dt);
}

bool UiScrollView::OnScroll(Vec2 delta) {
  velocity_ = {};
  const Vec2 before = offset_;
  // Vertical wins when both axes are on; a horizontal-only view falls back to delta.y, so a plain
  // wheel scrolls it.
  if (vertical)
    SetOffset(offset_ - Vec2{0, delta.y * scrollSensitivity});
  else if (horizontal)
    SetOffset(offset_ - Vec2{(delta.x != 0 ? delta.x : delta.y) * scrollSensitivity, 0});
  return offset_.x != before.x || offset_.y != before.y || vertical || horizontal;
}

}  // namespace vt
