#pragma once
// Plain value types the renderer speaks: colours, rectangles and the vertices
// of textured triangles (points are the engine's Vec2/Vec3). Screen space is in
// output pixels, origin at the top-left, y growing downwards.
#include <cstdint>

#include "platform/engine/Math.h"

namespace vt {

// Straight (not premultiplied) RGBA, 0-255 per channel.
struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};
inline bool operator==(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]
Color WithAlpha(Color c, float alphaScale);

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
};

// One corner of a 2D triangle; uv in [0, 1] over the bound image.
struct Vertex2D {
  Vec2 position;
  Color color;
  Vec2 uv;
};

enum class BlendMode {
  Alpha,     // ordinary transparency
  Additive,  // light adds up: glows, sparks, particles
};

// An image owned by the renderer; 0 is "no image" and draws untextured.
struct ImageId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
};
inline bool operator==(ImageId a, ImageId b) { return a.value == b.value; }

enum class TextAlign { Left, Center, Right };

enum class TextDirection {
  Auto,  // the paragraph's own: its first strong letter decides (Bidi.h)
  LeftToRight,
  RightToLeft,
};

struct TextStyle {
  float size = 24;  // pixel height of the font
  Color color;
  TextAlign align = TextAlign::Left;
  bool bold = false;
  // Which way the text's line reads; Auto: its first strong letter decides.
  TextDirection direction = TextDirection::Auto;

  TextStyle(float size_ = 24, Color color_ = {}, TextAlign align_ = TextAlign::Left,
            bool bold_ = false)
      : size(size_), color(color_), align(align_), bold(bold_) {}
};

}  // namespace vt
