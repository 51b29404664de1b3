#pragma once
// A small software canvas for the procedural pictures: shapes are signed
// distance functions over normalised coordinates (x, y in [-1, 1], y down),
// painted with anti-aliased edges. Straight RGBA, source-over blending.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace vt::art {

struct P {
  float x, y;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(P a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
inline float Len(P a) { return std::sqrt(Dot(a, a)); }

// Signed distances (negative inside).
inline float Circle(P p, P c, float r) { return Len(p - c) - r; }
inline float Box(P p, P c, P half, float round = 0) {
  P d{std::fabs(p.x - c.x) - half.x + round, std::fabs(p.y - c.y) - half.y + round};
  P o{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
  return Len(o) + std::min(std::max(d.x, d.y), 0.0f) - round;
}
inline float Segment(P p, P a, P b, float r) {
  P pa = p - a, ba = b - a;
  float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-8f), 0.0f, 1.0f);
  return Len(pa - ba * h) - r;
}
inline float Ring(P p, P c, float r, float thickness) { return std::fabs(Len(p - c) - r) - thickness * 0.5f; }
// Any simple polygon (even-odd inside test).
float Polygon(P p, const P* v, int n);
float Star(P p, P c, float outer, float inner, int points, float rotation = 0);
inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
inline float Intersect(float a, float b) { return std::max(a, b); }

class Canvas {
 public:
  explicit Canvas(int size);
  int size() const { return size_; }
  // Paints where sdf(p) < 0 with colour(p); edges are one pixel soft.
  template <typename Sdf, typename Col>
  void Paint(Sdf&& sdf, Col&& colour, float opacity = 1.0f) {
    const float px = 2.0f / static_cast<float>(size_);
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        P p{(x + 0.5f) * px - 1, (y + 0.5f) * px - 1};
        float d = sdf(p);
        float cover = std::clamp(0.5f - d / px, 0.0f, 1.0f);
        if (cover <= 0) continue;
        Blend(x, y, colour(p), cover * opacity);
      }
    }
  }
  template <typename Sdf>
  void Fill(Sdf&& sdf, Color c, float opacity = 1.0f) {
    Paint(sdf, [c](P) { return c; }, opacity);
  }
  // A soft light around the shape, fading over `reach`, added on top.
  template <typename Sdf>
  void Glow(Sdf&& sdf, Color c, float reach, float strength = 1.0f) {
    const float px = 2.0f / static_cast<float>(size_);
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        P p{(x + 0.5f) * px - 1, (y + 0.5f) * px - 1};
        float d = std::max(0.0f, sdf(p));
        float a = strength * std::pow(std::max(0.0f, 1 - d / reach), 2.0f);
        if (a > 0.002f) Add(x, y, c, a);
      }
    }
  }
  void Blend(int x, int y, Color c, float amount);
  void Add(int x, int y, Color c, float amount);
  std::vector<std::uint8_t> Take() const;

 private:
  int size_;
  std::vector<float> px_;  // premultiplied RGBA, 0..1
};

// A capital letter or digit as round-capped strokes, in a box centred on c
// with height h; unknown characters draw nothing. Returns the distance.
float Glyph(P p, char ch, P c, float h, float stroke);

Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor);  // < 1 darker, > 1 lighter (towards white)

}  // namespace vt::art
