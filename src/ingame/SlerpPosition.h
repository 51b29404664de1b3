#pragma once
// Spherical interpolation of two positions, seen as directions from the world
// origin: the direction turns by angle from a towards b and the length goes
// linearly from |a| to |b|, by the fraction t (0 gives a, 1 gives b). Where a
// direction is undefined (a zero vector) or the two point opposite ways, it
// falls back to straight-line interpolation.
#include "platform/engine/Math.h"

namespace vt {

Vec3 SlerpPosition(Vec3 a, Vec3 b, float t);

}  // namespace vt
