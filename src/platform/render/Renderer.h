#pragma once
// What the game draws with. One frame is: Clear, any number of draw calls in
// painter's order (later calls cover earlier ones), then the owner presents.
// Coordinates are output pixels (see RenderTypes.h). Images are owned by the
// renderer and live until it is destroyed; a failed load returns ImageId{}
// after logging, and drawing with ImageId{} draws untextured. Nothing here
// throws. Backends: SdlRenderer (a window) and HeadlessRenderer (tests).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/RenderTypes.h"

namespace vt {

enum class GradientDirection { Vertical, Horizontal };

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Size of the drawable area in pixels (physical pixels on high-DPI screens).
  virtual Vec2 OutputSize() const = 0;

  virtual void Clear(Color color) = 0;

  // The one primitive the shapes below come down to: a list of triangles
  // (three vertices each), textured with `image` when it is set.
  virtual void DrawTriangles(std::span<const Vertex2D> vertices, ImageId image,
                             BlendMode blend) = 0;

  void FillRect(Rect rect, Color color, BlendMode blend = BlendMode::Alpha) {
    DoFillRect(rect, color, blend);
  }
  void FillRoundedRect(Rect rect, float radius, Color color, BlendMode blend = BlendMode::Alpha) {
    DoFillRoundedRect(rect, radius, color, blend);
  }
  // The rounded rectangle outside `hole`: for a shape whose middle something
  // opaque drawn later hides, so those pixels are not filled twice.
  void FillRoundedRectAround(Rect rect, float radius, Rect hole, Color color, BlendMode blend = BlendMode::Alpha);
  // `from` at the top (vertical) or left (horizontal) edge, `to` at the other.
  void FillGradient(Rect rect, Color from, Color to, GradientDirection direction,
                    BlendMode blend = BlendMode::Alpha) {
    DoFillGradient(rect, from, to, direction, blend);
  }
  void FillCircle(Vec2 centre, float radius, Color color, BlendMode blend = BlendMode::Alpha) {
    DoFillCircle(centre, radius, color, blend);
  }
  // A ring between radius - thickness / 2 and radius + thickness / 2.
  void DrawCircle(Vec2 centre, float radius, float thickness, Color color,
                  BlendMode blend = BlendMode::Alpha) {
    DoDrawCircle(centre, radius, thickness, color, blend);
  }
  void DrawLine(Vec2 from, Vec2 to, float thickness, Color color,
                BlendMode blend = BlendMode::Alpha) {
    DoDrawLine(from, to, thickness, color, blend);
  }
  // The whole image stretched over `destination`, multiplied by `tint`.
  void DrawImage(ImageId image, Rect destination, Color tint = {},
                 BlendMode blend = BlendMode::Alpha) {
    DoDrawImage(image, destination, tint, blend);
  }

  // Loads a PNG/JPEG once per path; later calls return the same id.
  virtual ImageId LoadImage(const std::string& path) = 0;
  // An image from straight RGBA bytes, row by row (width * height * 4 bytes).
  virtual ImageId CreateImage(int width, int height, std::span<const std::uint8_t> rgba) = 0;
  // Replaces the pixels of an image made by CreateImage (same size only).
  virtual bool UpdateImage(ImageId image, std::span<const std::uint8_t> rgba) = 0;
  virtual Vec2 ImageSize(ImageId image) const = 0;

  // UTF-8 text with its top edge at position.y; position.x is the left edge,
  // centre or right edge by style.align. Unknown glyphs fall back to a font that
  // has them (CJK, Hangul) before showing a box.
  virtual void DrawText(std::string_view utf8, Vec2 position, const TextStyle& style) = 0;
  virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;

  // Writes what has been drawn this frame (call before presenting) to a PNG.
  // Returns false and logs when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;

 protected:
  // The shapes above come down to DrawTriangles unless a backend draws them itself.
  virtual void DoFillRect(Rect rect, Color color, BlendMode blend);
  virtual void DoFillRoundedRect(Rect rect, float radius, Color color, BlendMode blend);
  virtual void DoFillGradient(Rect rect, Color from, Color to, GradientDirection direction,
                              BlendMode blend);
  virtual void DoFillCircle(Vec2 centre, float radius, Color color, BlendMode blend);
  virtual void DoDrawCircle(Vec2 centre, float radius, float thickness, Color color,
                            BlendMode blend);
  virtual void DoDrawLine(Vec2 from, Vec2 to, float thickness, Color color, BlendMode blend);
  virtual void DoDrawImage(ImageId image, Rect destination, Color tint, BlendMode blend);
};

}  // namespace vt
