#include "platform/render/Tessellate.h"

#include <algorithm>
#include <cmath>

namespace vt::tessellate {


int SegmentsFor(float radius) {
  return std::clamp(static_cast<int>(std::ceil(2 * kPi * radius / 2.0f)), 8, 128);
}

void Quad(std::vector<Vertex2D>& out, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color ca, Color cb,
          Color cc, Color cd, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD) {
  out.push_back({a, ca, uvA});
  out.push_back({b, cb, uvB});
  out.push_back({c, cc, uvC});
  out.push_back({a, ca, uvA});
  out.push_back({c, cc, uvC});
  out.push_back({d, cd, uvD});
}

void Rectangle(std::vector<Vertex2D>& out, Rect r, Color color) {
  Quad(out, {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, color,
       color, color, color);
}

void Gradient(std::vector<Vertex2D>& out, Rect r, Color from, Color to,
              GradientDirection direction) {
  bool vertical = direction == GradientDirection::Vertical;
  Color topRight = vertical ? from : to;
  Color bottomLeft = vertical ? to : from;
  Quad(out, {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, from,
       topRight, to, bottomLeft);
}

namespace {

// A fan around `centre` over the arc [start, end] radians.
void Fan(std::vector<Vertex2D>& out, Vec2 centre, float radius, float start, float end,
         int segments, Color color) {
  Vec2 prev{centre.x + radius * std::cos(start), centre.y + radius * std::sin(start)};
  for (int i = 1; i <= segments; ++i) {
    float angle = start + (end - start) * static_cast<float>(i) / static_cast<float>(segments);
    Vec2 next{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    out.push_back({centre, color, {}});
    out.push_back({prev, color, {}});
    out.push_back({next, color, {}});
    prev = next;
  }
}

// A rounded rectangle less its middle band: the two sides between the
// corners, and the four quarter circles.
void RoundedSidesAndCorners(std::vector<Vertex2D>& out, Rect r, float radius, Color color) {
  Rectangle(out, {r.x, r.y + radius, radius, r.h - 2 * radius}, color);
  Rectangle(out, {r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius}, color);
  int segments = std::max(2, SegmentsFor(radius) / 4);
  Fan(out, {r.x + r.w - radius, r.y + r.h - radius}, radius, 0, kPi / 2, segments, color);
  Fan(out, {r.x + radius, r.y + r.h - radius}, radius, kPi / 2, kPi, segments, color);
  Fan(out, {r.x + radius, r.y + radius}, radius, kPi, 1.5f * kPi, segments, color);
  Fan(out, {r.x + r.w - radius, r.y + radius}, radius, 1.5f * kPi, 2 * kPi, segments, color);
}

}  // namespace

void RoundedRect(std::vector<Vertex2D>& out, Rect r, float radius, Color color) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  if (radius <= 0.5f) {
    Rectangle(out, r, color);
    return;
  }
  // A cross of two rectangles plus four quarter circles in the corners.
  Rectangle(out, {r.x + radius, r.y, r.w - 2 * radius, r.h}, color);
  RoundedSidesAndCorners(out, r, radius, color);
}

void RoundedRectAround(std::vector<Vertex2D>& out, Rect r, float radius, Rect hole, Color color) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  const float bandX = radius <= 0.5f ? r.x : r.x + radius;
  const float bandW = radius <= 0.5f ? r.w : r.w - 2 * radius;
  const float left = std::max(hole.x, bandX), right = std::min(hole.x + hole.w, bandX + bandW);
  const float top = std::max(hole.y, r.y), bottom = std::min(hole.y + hole.h, r.y + r.h);
  if (right <= left || bottom <= top) {
    RoundedRect(out, r, radius, color);
    return;
  }
  // The middle band of the shape around the hole, then its sides and corners as RoundedRect has them.
  auto piece = [&out, color](Rect part) {
    if (part.w > 0 && part.h > 0) Rectangle(out, part, color);
  };
  piece({bandX, r.y, bandW, top - r.y});
  piece({bandX, bottom, bandW, r.y + r.h - bottom});
  piece({bandX, top, left - bandX, bottom - top});
  piece({right, top, bandX + bandW - right, bottom - top});
  if (radius <= 0.5f) return;
  RoundedSidesAndCorners(out, r, radius, color);
}

void Circle(std::vector<Vertex2D>& out, Vec2 centre, float radius, Color color) {
  if (radius <= 0) return;
  Fan(out, centre, radius, 0, 2 * kPi, SegmentsFor(radius), color);
}

void Ring(std::vector<Vertex2D>& out, Vec2 centre, float radius, float thickness, Color color) {
  float inner = std::max(0.0f, radius - thickness * 0.5f);
  float outer = radius + thickness * 0.5f;
  if (outer <= 0) return;
  int segments = SegmentsFor(outer);
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    Vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
    Quad(out, centre + d0 * inner, centre + d0 * outer, centre + d1 * outer, centre + d1 * inner,
         color, color, color, color);
  }
}

void Line(std::vector<Vertex2D>& out, Vec2 from, Vec2 to, float thickness, Color color) {
  Vec2 d = to - from;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len <= 0) return;
  Vec2 n{-d.y / len * thickness * 0.5f, d.x / len * thickness * 0.5f};
  Quad(out, from + n, to + n, to - n, from - n, color, color, color, color);
}

}  // namespace vt::tessellate
