#include "ui/RectTransform.h"

#include "platform/engine/Transform.h"

namespace vt {

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  return *this;
}

RectTransform& RectTransform::Stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(top + bottom)};
  anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
  return *this;
}

void RectTransform::Layout(const Rect& parent, Vec2 parentScale) {
  const Vec3 local = transform().localScale();
  const float ax0 = parent.x + parent.w * anchorMin.x, ax1 = parent.x + parent.w * anchorMax.x;
  const float ay0 = parent.y + parent.h * anchorMin.y, ay1 = parent.y + parent.h * anchorMax.y;
  const float w = ((ax1 - ax0) + sizeDelta.x * parentScale.x) * local.x;
  const float h = ((ay1 - ay0) + sizeDelta.y * parentScale.y) * local.y;
  const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x * parentScale.x;
  const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y * parentScale.y;
  rect = {px - w * pivot.x, py - h * pivot.y, w, h};
  scale = {parentScale.x * local.x, parentScale.y * local.y};
}

bool RectTransform::Contains(Vec2 p) const {
  const float x0 = rect.w >= 0 ? rect.x : rect.x + rect.w, w = rect.w >= 0 ? rect.w : -rect.w;
  const float y0 = rect.h >= 0 ? rect.y : rect.y + rect.h, h = rect.h >= 0 ? rect.h : -rect.h;
  return p.x >= x0 && p.x < x0 + w && p.y >= y0 && p.y < y0 + h;
}

Vec2 RectTransform::ReferenceSize() const {
  return {scale.x != 0 ? rect.w / scale.x : 0, scale.y != 0 ? rect.h / scale.y : 0};
}

}  // namespace vt
