#include "platform/render/Renderer.h"

#include "platform/render/Tessellate.h"

namespace vt {

// Shapes share one scratch buffer: the game draws from the main thread only.
namespace {
std::vector<Vertex2D>& Scratch() {
  static std::vector<Vertex2D> scratch;
  scratch.clear();
  return scratch;
}
}  // namespace

void Renderer::DoFillRect(Rect rect, Color color, BlendMode blend) {
  auto& v = Scratch();
  tessellate::Rectangle(v, rect, color);
  DrawTriangles(v, {}, blend);
}

void Renderer::DoFillRoundedRect(Rect rect, float radius, Color color, BlendMode blend) {
  auto& v = Scratch();
  tessellate::RoundedRect(v, rect, radius, color);
  DrawTriangles(v, {}, blend);
}

void Renderer::FillRoundedRectAround(Rect rect, float radius, Rect hole, Color color, BlendMode blend) {
  auto& v = Scratch();
  tessellate::RoundedRectAround(v, rect, radius, hole, color);
  DrawTriangles(v, {}, blend);
}

void Renderer::DoFillGradient(Rect rect, Color from, Color to, GradientDirection direction,
                            BlendMode blend) {
  auto& v = Scratch();
  tessellate::Gradient(v, rect, from, to, direction);
  DrawTriangles(v, {}, blend);
}

void Renderer::DoFillCircle(Vec2 centre, float radius, Color color, BlendMode blend) {
  auto& v = Scratch();
  tessellate::Circle(v, centre, radius, color);
  DrawTriangles(v, {}, blend);
}

void Renderer::DoDrawCircle(Vec2 centre, float radius, float thickness, Color color,
                          BlendMode blend) {
  auto& v = Scratch();
  tessellate::Ring(v, centre, radius, thickness, color);
  DrawTriangles(v, {}, blend);
}

void Renderer::DoDrawLine(Vec2 from, Vec2 to, float thickness, Color color, BlendMode blend) {
  auto& v = Scratch();
  tessellate::Line(v, from, to, thickness, color);
  DrawTriangles(v, {}, blend);
}

void Renderer::DoDrawImage(ImageId image, Rect r, Color tint, BlendMode blend) {
  auto& v = Scratch();
  tessellate::Rectangle(v, r, tint);
  DrawTriangles(v, image, blend);
}

}  // namespace vt
