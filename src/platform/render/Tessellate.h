#pragma once
// Turns the renderer's 2D shapes into triangle lists, so every backend draws
// them the same way. Each function appends to `out`; curved edges use enough
// segments that the facets stay under about two pixels.
#include <vector>

#include "platform/render/Renderer.h"

namespace vt::tessellate {

void Quad(std::vector<Vertex2D>& out, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color ca, Color cb,
          Color cc, Color cd, Vec2 uvA = {0, 0}, Vec2 uvB = {1, 0}, Vec2 uvC = {1, 1},
          Vec2 uvD = {0, 1});
void Rectangle(std::vector<Vertex2D>& out, Rect rect, Color color);
void Gradient(std::vector<Vertex2D>& out, Rect rect, Color from, Color to,
              GradientDirection direction);
void RoundedRect(std::vector<Vertex2D>& out, Rect rect, float radius, Color color);
// The same rounded rectangle with `hole` left out: the pixels it covers are
// exactly the rounded rectangle's outside the hole. The hole is cut to the
// part of the shape between its corner arcs; an empty one leaves it whole.
void RoundedRectAround(std::vector<Vertex2D>& out, Rect rect, float radius, Rect hole, Color color);
void Circle(std::vector<Vertex2D>& out, Vec2 centre, float radius, Color color);
void Ring(std::vector<Vertex2D>& out, Vec2 centre, float radius, float thickness, Color color);
void Line(std::vector<Vertex2D>& out, Vec2 from, Vec2 to, float thickness, Color color);
int SegmentsFor(float radius);

}  // namespace vt::tessellate
