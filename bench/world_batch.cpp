// CPU cost of the 3D path per frame: projecting, clipping, fogging and sorting
// a play field's triangles (lanes, nodes, glows, sparks) through WorldBatch into
// the headless renderer, and the shape tessellation the HUD uses.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/WorldBatch.h"

namespace {

vt::Camera PlayCamera() {
  vt::Camera cam;
  cam.position = {0, 3.2f, -11};
  cam.rotation = vt::Quat::Euler({11, 0, 0});
  cam.SetViewport(1920, 1080);
  return cam;
}

void BM_WorldBatchFlush(benchmark::State& state) {
  const int billboards = static_cast<int>(state.range(0));
  vt::HeadlessRenderer renderer(1920, 1080);
  vt::WorldBatch batch;
  batch.SetFog({true, {40, 10, 60, 255}, 8, 120});
  vt::Camera cam = PlayCamera();
  for (auto _ : state) {
    renderer.Clear({});
    // 6 lane strips of 24 slices, like the play field's floor and dividers.
    for (int lane = 0; lane < 6; ++lane) {
      for (int i = 0; i < 24; ++i) {
        float z0 = -9 + i * 6.0f, z1 = z0 + 6, x = lane * 1.6f - 4;
        batch.AddQuad({{x, 0, z0}, {}, {}}, {{x + 1.6f, 0, z0}, {}, {}},
                      {{x + 1.6f, 0, z1}, {}, {}}, {{x, 0, z1}, {}, {}});
      }
    }
    for (int i = 0; i < billboards; ++i) {
      vt::Vec3 at{std::sin(i * 0.7f) * 4, 1 + std::cos(i * 1.3f), -8.0f + (i % 120)};
      batch.AddBillboard(cam, at, 1.0f, {}, vt::ImageId{1 + static_cast<std::uint32_t>(i % 3)},
                         vt::BlendMode::Additive, 2);
    }
    benchmark::DoNotOptimize(batch.Flush(renderer, cam));
  }
  state.SetItemsProcessed(state.iterations() * (288 + 2 * billboards));
}
BENCHMARK(BM_WorldBatchFlush)->Arg(64)->Arg(512)->Arg(4096);

// Keeps the base class's tessellation and only counts what would be drawn.
class TriangleCounter final : public vt::Renderer {
 public:
  std::size_t vertices = 0;
  vt::Vec2 OutputSize() const override { return {1920, 1080}; }
  void Clear(vt::Color) override { vertices = 0; }
  void DrawTriangles(std::span<const vt::Vertex2D> v, vt::ImageId, vt::BlendMode) override {
    vertices += v.size();
  }
  vt::ImageId LoadImage(const std::string&) override { return {}; }
  vt::ImageId CreateImage(int, int, std::span<const std::uint8_t>) override { return {}; }
  bool UpdateImage(vt::ImageId, std::span<const std::uint8_t>) override { return false; }
  vt::Vec2 ImageSize(vt::ImageId) const override { return {}; }
  void DrawText(std::string_view, vt::Vec2, const vt::TextStyle&) override {}
  vt::Vec2 MeasureText(std::string_view, const vt::TextStyle&) override { return {}; }
  bool SaveScreenshot(const std::string&) override { return false; }
};

void BM_HudShapes(benchmark::State& state) {
  TriangleCounter renderer;
  for (auto _ : state) {
    renderer.Clear({});
    for (int i = 0; i < 50; ++i) {
      renderer.FillRoundedRect({10.0f * i, 10, 200, 60}, 16, {});
      renderer.DrawCircle({500, 500}, 22, 3, {});
      renderer.FillCircle({300, 300}, 40, {});
    }
    benchmark::DoNotOptimize(renderer.vertices);
  }
}
BENCHMARK(BM_HudShapes);

}  // namespace
BENCHMARK_MAIN();
