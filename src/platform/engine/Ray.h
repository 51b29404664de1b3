#pragma once
// A half-line in world space: the aim ray, camera rays through screen points.
#include "platform/engine/Math.h"

namespace vt {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 PointAt(float distance) const { return origin + direction * distance; }
  Vec3 GetPoint(float distance) const { return PointAt(distance); }
};

}  // namespace vt
