/*
 * Each drawing call appends one DrawCall to calls_ in the order issued, and that list grows until
 * Clear empties it, so a frame that skips Clear adds to the previous one. Images live in images_,
 * where an id is the entry's index plus one; entries are never removed, so an id stays valid as
 * long as the renderer does. LoadImage also keeps byPath_, so that one path maps to one id.
 * DrawText takes its box from MeasureText, which keeps recorded text in step with what layout code
 * measured.
 */
#include "platform/render/HeadlessRenderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/Utf8Text.h"
#include "platform/render/TextRuns.h"

namespace vt {

HeadlessRenderer::HeadlessRenderer(int width, int height) : width_(width), height_(height) {}

void HeadlessRenderer::SetOutputSize(int width, int height) {
  width_ = width;
  height_ = height;
}

Vec2 HeadlessRenderer::OutputSize() const {
  return {static_cast<float>(width_), static_cast<float>(height_)};
}

// The clear is itself recorded, as the frame's first entry, with the output size at that moment; a
// later SetOutputSize leaves it unchanged.
void HeadlessRenderer::Clear(Color color) {
  calls_.clear();
  DrawCall call;
  call.kind = DrawKind::Clear;
  call.rect = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  call.color = color;
  calls_.push_back(call);
}

void HeadlessRenderer::DrawTriangles(std::span<const Vertex2D> vertices, ImageId image,
                                     BlendMode blend) {
  if (vertices.empty()) return;
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const Vertex2D& v : vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  DrawCall call;
  call.kind = DrawKind::Triangles;
  call.rect = {x0, y0, x1 - x0, y1 - y0};
  call.color = vertices[0].color;
  call.blend = blend;
  call.image = image;
  call.vertexCount = vertices.size();
  // Replaces the default of -1, which stays on the records of other kinds.
  call.filledArea = 0;
  // One or two vertices left over after the last full triple add no area, though they still count
  // in the bounds and vertexCount.
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
    // Half the cross product of two edges; abs makes the winding irrelevant. (0,0), (4,0), (0,3)
    // gives |4*3 - 0*0| * 0.5 = 6. Overlapping triangles count twice, and nothing is clipped to
    // the output.
    call.filledArea += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  calls_.push_back(call);
}

namespace {
DrawCall Shape(DrawKind kind, Rect rect, Color color, BlendMode blend) {
  DrawCall call;
  call.kind = kind;
  call.rect = rect;
  call.color = color;
  call.blend = blend;
  return call;
}
}  // namespace

void HeadlessRenderer::DoFillRect(Rect rect, Color color, BlendMode blend) {
  calls_.push_back(Shape(DrawKind::Rect, rect, color, blend));
}

void HeadlessRenderer::DoFillRoundedRect(Rect rect, float, Color color, BlendMode blend) {
  calls_.push_back(Shape(DrawKind::RoundedRect, rect, color, blend));
}

// Only the starting colour is kept; the end colour and direction leave no trace in the record.
void HeadlessRenderer::DoFillGradient(Rect rect, Color from, Color, GradientDirection,
                                    BlendMode blend) {
  calls_.push_back(Shape(DrawKind::Gradient, rect, from, blend));
}

void HeadlessRenderer::DoFillCircle(Vec2 c, float r, Color color, BlendMode blend) {
  calls_.push_back(Shape(DrawKind::Circle, {c.x - r, c.y - r, 2 * r, 2 * r}, color, blend));
}

void HeadlessRenderer::DoDrawCircle(Vec2 c, float r, float thickness, Color color,
                                  BlendMode blend) {
  // The stroke straddles the radius, so half of it lies outside: r 10 with thickness 4 gives a box
  // 24 wide.
  float outer = r + thickness * 0.5f;
  calls_.push_back(
      Shape(DrawKind::Ring, {c.x - outer, c.y - outer, 2 * outer, 2 * outer}, color, blend));
}

void HeadlessRenderer::DoDrawLine(Vec2 a, Vec2 b, float, Color color, BlendMode blend) {
  // The rect holds the start point and a signed offset, not normalised bounds: (10,5) to (4,9) is
  // stored as {10, 5, -6, 4}.
  calls_.push_back(Shape(DrawKind::Line, {a.x, a.y, b.x - a.x, b.y - a.y}, color, blend));
}

void HeadlessRenderer::DoDrawImage(ImageId image, Rect destination, Color tint, BlendMode blend) {
  DrawCall call = Shape(DrawKind::Image, destination, tint, blend);
  call.image = image;
  calls_.push_back(call);
}

ImageId HeadlessRenderer::LoadImage(const std::string& path) {
  // Only successes are cached: a missing file is looked for again on each call, while a loaded one
  // keeps its first size even if the file changes.
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    LogWarning("Image not found: " + path);
    return {};
  }
  // No decoder here: a PNG's size is read from its header, anything else is 1x1.
  int width = 1, height = 1;
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // A file shorter than 24 bytes fails the read and stays 1x1.
  if (in.read(reinterpret_cast<char*>(header), sizeof header) &&
      std::equal(std::begin(kPng), std::end(kPng), header)) {
    // PNG stores sizes big-endian: bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    auto be32 = [&](int at) {
      return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                              header[at + 3]);
    };
    width = std::max(1, be32(16));
    height = std::max(1, be32(20));
  }
  images_.push_back({width, height, path});
  // Taken after the push, so the first image gets 1.
  ImageId id{static_cast<std::uint32_t>(images_.size())};
  byPath_[path] = id;
  return id;
}

ImageId HeadlessRenderer::CreateImage(int width, int height, std::span<const std::uint8_t> rgba) {
  // The sign test comes first because a negative size cast to size_t would become huge; casting
  // before multiplying avoids int overflow. A 2x3 image needs 24 bytes.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    LogWarning("CreateImage: pixel buffer does not match the size");
    return {};
  }
  images_.push_back({width, height, {}});
  return ImageId{static_cast<std::uint32_t>(images_.size())};
}

// Stores nothing: the result only tells whether the update fits, meaning an image from CreateImage
// (its path is empty) and a buffer of exactly its size.
bool HeadlessRenderer::UpdateImage(ImageId image, std::span<const std::uint8_t> rgba) {
  if (!image || image.value > images_.size()) return false;
  const Image& img = images_[image.value - 1];
  return img.path.empty() &&
         rgba.size() == static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4;
}

Vec2 HeadlessRenderer::ImageSize(ImageId image) const {
  if (!image || image.value > images_.size()) return {};
  const Image& img = images_[image.value - 1];
  return {static_cast<float>(img.width), static_cast<float>(img.height)};
}

// Measures a single line: a newline is one more character and adds no height. At size 20, "Ab" is
// 22 by 24, and empty text is 0 by 24.
Vec2 HeadlessRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
  float width = 0;
  for (char32_t cp : DecodeUtf8(utf8)) width += style.size * (IsWideGlyph(cp) ? 1.0f : 0.55f);
  return {width, style.size * 1.2f};
}

void HeadlessRenderer::DrawText(std::string_view utf8, Vec2 position, const TextStyle& style) {
  Vec2 size = MeasureText(utf8, style);
  // position.x is the left edge, centre or right edge depending on the alignment: at x 100, text
  // 22 wide starts at 100, 89 or 78.
  float x = position.x;
  if (style.align == TextAlign::Center) x -= size.x * 0.5f;
  if (style.align == TextAlign::Right) x -= size.x;
  DrawCall call = Shape(DrawKind::Text, {x, position.y, size.x, size.y}, style.color,
                        BlendMode::Alpha);
  call.text = std::string(utf8);
  calls_.push_back(call);
}

bool HeadlessRenderer::SaveScreenshot(const std::string& path) {
  LogWarning("The headless renderer has no pixels to save to " + path);
  return false;
}

// Returns copies, which outlast the next Clear, unlike the reference from Calls.
std::vector<DrawCall> HeadlessRenderer::CallsOf(DrawKind kind) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls_) {
    if (c.kind == kind) out.push_back(c);
  }
  return out;
}

std::vector<std::string> HeadlessRenderer::Texts() const {
  std::vector<std::string> out;
  for (const DrawCall& c : calls_) {
    if (c.kind == DrawKind::Text) out.push_back(c.text);
  }
  return out;
}

}  // namespace vt
