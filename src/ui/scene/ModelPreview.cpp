// The scene view drawing one visual alone into a box of the screen: the shop
// shows its aircraft and node skins with the very shapes the play draws.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ingame/Visual.h"
#include "platform/engine/GameObject.h"
#include "ui/scene/SceneView.h"
#include "ui/scene/SceneViewParts.h"

namespace vt {
namespace {

// Passes every triangle on moved by `offset`: the batch projects into a
// viewport that starts at (0, 0), the box starts elsewhere on the screen.
class ShiftedRenderer final : public Renderer {
 public:
  ShiftedRenderer(Renderer& inner, Vec2 offset, Vec2 size) : inner_(inner), offset_(offset), size_(size) {}
  Vec2 OutputSize() const override { return size_; }
  void Clear(Color) override {}
  void DrawTriangles(std::span<const Vertex2D> vertices, ImageId image, BlendMode blend) override {
    moved_.assign(vertices.begin(), vertices.end());
    for (Vertex2D& v : moved_) v.position = v.position + offset_;
    inner_.DrawTriangles(moved_, image, blend);
  }
  ImageId LoadImage(const std::string& path) override { return inner_.LoadImage(path); }
  ImageId CreateImage(int width, int height, std::span<const std::uint8_t> rgba) override {
    return inner_.CreateImage(width, height, rgba);
  }
  bool UpdateImage(ImageId image, std::span<const std::uint8_t> rgba) override {
    return inner_.UpdateImage(image, rgba);
  }
  Vec2 ImageSize(ImageId image) const override { return inner_.ImageSize(image); }
  void DrawText(std::string_view utf8, Vec2 position, const TextStyle& style) override {
    inner_.DrawText(utf8, position + offset_, style);
  }
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override { return inner_.MeasureText(utf8, style); }
  bool SaveScreenshot(const std::string&) override { return false; }

 private:
  Renderer& inner_;
  Vec2 offset_, size_;
  std::vector<Vertex2D> moved_;
};

}  // namespace

void SceneView::DrawAlone(Renderer& renderer, const Visual& visual, Rect box, double time) {
  if (box.w <= 1 || box.h <= 1 || !visual.gameObject()) return;
  UseImagesOf(renderer);
  const Transform& t = visual.gameObject()->transform();
  const Vec3 scale = t.lossyScale();
  float extent = std::max({visual.size.x * std::fabs(scale.x), visual.size.y * std::fabs(scale.y),
                           visual.size.z * std::fabs(scale.z), 0.01f});
  // A cube turns as it is drawn: fitted by its side, its corners swept out of
  // the box over the caption below; fitted by its diagonal they never leave it.
  if (visual.shape == VisualShape::Cube) extent *= std::sqrt(3.0f);
  // Behind and a little above, as the play's camera follows the aircraft.
  constexpr float kPitchDegrees = 28.0f, kFieldOfView = 40.0f;
  const float distance = extent * 0.62f / std::tan(kFieldOfView * 0.5f * kDeg2Rad);
  const float pitch = kPitchDegrees * kDeg2Rad;
  Camera saved = camera_;
  camera_ = Camera{};
  camera_.fieldOfView = kFieldOfView;
  camera_.nearPlane = 0.01f;
  camera_.farPlane = distance * 4;
  camera_.rotation = Quat::Euler({kPitchDegrees, 0, 0});
  camera_.position = t.position() + Vec3{0, std::sin(pitch) * distance, -std::cos(pitch) * distance};
  camera_.SetViewport(box.w, box.h);
  const DepthFog fog = batch_.Fog();
  batch_.SetFog({});
  AddWorld(visual, time);
  ShiftedRenderer shifted(renderer, {box.x, box.y}, {box.w, box.h});
  batch_.Flush(shifted, camera_);
  batch_.SetFog(fog);
  camera_ = saved;
}

}  // namespace vt
