#pragma once
// A renderer with no display: it keeps every draw call of the current frame
// as a record the tests can read, gives images ids and sizes without pixels
// (a PNG's size comes from its header),
// and lays text out with approximate metrics (Latin and Cyrillic half an em
// wide per character, CJK and Hangul a full em). The game core runs on it in
// tests and in headless tools. Clear starts a new frame's record.
#include <map>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace vt {

enum class DrawKind {
  Clear, Triangles, Rect, RoundedRect, Gradient, Circle, Ring, Line, Image, Text
};

struct DrawCall {
  DrawKind kind = DrawKind::Clear;
  Rect rect;             // bounds of the shape, image or laid-out text
  Color color;           // fill, tint, text colour or first vertex colour
  BlendMode blend = BlendMode::Alpha;
  ImageId image;
  std::string text;
  std::size_t vertexCount = 0;  // for Triangles
  float filledArea = -1;        // for Triangles: pixels their triangles cover
};

class HeadlessRenderer : public Renderer {
 public:
  explicit HeadlessRenderer(int width = 1280, int height = 720);

  void SetOutputSize(int width, int height);
  Vec2 OutputSize() const override;
  void Clear(Color color) override;
  void DrawTriangles(std::span<const Vertex2D> vertices, ImageId image, BlendMode blend) override;
  ImageId LoadImage(const std::string& path) override;
  ImageId CreateImage(int width, int height, std::span<const std::uint8_t> rgba) override;
  bool UpdateImage(ImageId image, std::span<const std::uint8_t> rgba) override;
  Vec2 ImageSize(ImageId image) const override;
  void DrawText(std::string_view utf8, Vec2 position, const TextStyle& style) override;
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
  // Has no pixels to save: logs and returns false.
  bool SaveScreenshot(const std::string& path) override;

  const std::vector<DrawCall>& Calls() const { return calls_; }
  std::vector<DrawCall> CallsOf(DrawKind kind) const;
  // The texts drawn this frame, in order.
  std::vector<std::string> Texts() const;

 protected:
  void DoFillRect(Rect rect, Color color, BlendMode blend) override;
  void DoFillRoundedRect(Rect rect, float radius, Color color, BlendMode blend) override;
  void DoFillGradient(Rect rect, Color from, Color to, GradientDirection direction,
                      BlendMode blend) override;
  void DoFillCircle(Vec2 centre, float radius, Color color, BlendMode blend) override;
  void DoDrawCircle(Vec2 centre, float radius, float thickness, Color color,
                  BlendMode blend) override;
  void DoDrawLine(Vec2 from, Vec2 to, float thickness, Color color, BlendMode blend) override;
  void DoDrawImage(ImageId image, Rect destination, Color tint, BlendMode blend) override;

 private:
  struct Image {
    int width = 0, height = 0;
    std::string path;
  };
  int width_, height_;
  std::vector<DrawCall> calls_;
  std::vector<Image> images_;
  std::map<std::string, ImageId> byPath_;
};

}  // namespace vt
