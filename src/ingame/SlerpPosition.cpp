#include "ingame/SlerpPosition.h"

#include <algorithm>
#include <cmath>

namespace vt {

Vec3 SlerpPosition(Vec3 a, Vec3 b, float t) {
  const float la = a.Length();
  const float lb = b.Length();
  if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
  const Vec3 da = a / la;
  const Vec3 db = b / lb;
  const float cosAngle = std::clamp(Dot(da, db), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  const float length = la + (lb - la) * t;
  const float sinAngle = std::sin(angle);
  if (sinAngle < 1e-5f) return Lerp(a, b, t);
  const Vec3 dir = da * (std::sin((1 - t) * angle) / sinAngle) + db * (std::sin(t * angle) / sinAngle);
  return dir.Normalized() * length;
}

}  // namespace vt
