// The shapes' triangles: a rounded rectangle with a hole covers exactly the
// rounded rectangle's pixels outside the hole.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/Tessellate.h"

namespace vt {
namespace {

float Area(const std::vector<Vertex2D>& v) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

bool AnyInside(const std::vector<Vertex2D>& v, Rect hole) {
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vec2 centre = (v[i].position + v[i + 1].position + v[i + 2].position) * (1.0f / 3);
    if (centre.x > hole.x && centre.x < hole.x + hole.w && centre.y > hole.y && centre.y < hole.y + hole.h)
      return true;
  }
  return false;
}

TEST(TessellateTest, ARoundedRectangleAroundAHoleLeavesOnlyTheHoleOut) {
  const Rect shape{100, 50, 400, 300};
  const Color color{255, 60, 200, 14};
  struct Case {
    float radius;
    Rect hole;
    float leftOut;  // area the hole takes away
  };
  const Case cases[] = {
      {24, {130, 80, 340, 240}, 340 * 240},   // inside the corners
      {0, {110, 60, 380, 280}, 380 * 280},    // a plain rectangle
      {24, {0, 0, 1000, 1000}, 352 * 300},    // cut to the part between the corner arcs
      {24, {600, 60, 50, 50}, 0},             // outside: the shape stays whole
      {24, {200, 100, 0, 40}, 0},             // empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.radius << " " << c.hole.x << "," << c.hole.y);
    std::vector<Vertex2D> whole, around;
    tessellate::RoundedRect(whole, shape, c.radius, color);
    tessellate::RoundedRectAround(around, shape, c.radius, c.hole, color);
    EXPECT_NEAR(Area(around), Area(whole) - c.leftOut, 1.0f);
    const float cutLeft = std::max(c.hole.x, shape.x + c.radius);
    const float cutRight = std::min(c.hole.x + c.hole.w, shape.x + shape.w - c.radius);
    if (c.leftOut > 0) {
      EXPECT_FALSE(AnyInside(around, {cutLeft, c.hole.y, cutRight - cutLeft, c.hole.h}));
    }
    for (const Vertex2D& v : around) EXPECT_TRUE(v.color == color);
  }
}

}  // namespace
}  // namespace vt
