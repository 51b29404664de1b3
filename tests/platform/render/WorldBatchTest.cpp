#include "platform/render/WorldBatch.h"

#include <gtest/gtest.h>

#include "platform/render/HeadlessRenderer.h"

namespace vt {
namespace {

Camera Straight() {
  Camera cam;
  cam.position = {0, 0, 0};
  cam.fieldOfView = 90;
  cam.SetViewport(1000, 1000);
  return cam;
}

// A small triangle facing the camera at depth z.
void Tri(WorldBatch& batch, float z, Color color, int layer = 0, ImageId image = {},
         BlendMode blend = BlendMode::Alpha) {
  batch.AddTriangle({{-1, -1, z}, color, {}}, {{1, -1, z}, color, {}}, {{0, 1, z}, color, {}}, image,
                    blend, layer);
}

struct BatchTest : ::testing::Test {
  HeadlessRenderer renderer{1000, 1000};
  WorldBatch batch;
  Camera cam = Straight();
  void SetUp() override { renderer.Clear({0, 0, 0, 255}); }
  std::vector<DrawCall> Draws() const { return renderer.CallsOf(DrawKind::Triangles); }
};

TEST_F(BatchTest, DrawsFarToNearWhateverTheOrderAdded) {
  const Color nearRed{255, 0, 0, 255}, midGreen{0, 255, 0, 255}, farBlue{0, 0, 255, 255};
  Tri(batch, 5, nearRed);
  Tri(batch, 50, farBlue);
  Tri(batch, 20, midGreen);
  batch.Flush(renderer, cam);
  auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);  // one image, one blend: one call
  EXPECT_EQ(draws[0].vertexCount, 9u);
  EXPECT_EQ(draws[0].color, farBlue);  // the first vertex drawn is the farthest

  Tri(batch, 5, nearRed, 0, ImageId{1});
  Tri(batch, 50, farBlue, 0, ImageId{2});
  Tri(batch, 20, midGreen, 0, ImageId{3});
  // Distinct images keep the three in separate calls, so their order shows.
  renderer.Clear({});
  batch.Flush(renderer, cam);
  draws = Draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].color, farBlue);
  EXPECT_EQ(draws[1].color, midGreen);
  EXPECT_EQ(draws[2].color, nearRed);
}

TEST_F(BatchTest, LowerLayersDrawFirstAndTiesKeepSubmissionOrder) {
  const Color ground{1, 1, 1, 255}, node{2, 2, 2, 255}, first{3, 3, 3, 255}, second{4, 4, 4, 255};
  Tri(batch, 10, node, 1, ImageId{1});
  Tri(batch, 90, ground, 0, ImageId{2});  // far, but a lower layer
  Tri(batch, 30, first, 2, ImageId{3});
  Tri(batch, 30, second, 2, ImageId{4});
  batch.Flush(renderer, cam);
  auto draws = Draws();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].color, ground);
  EXPECT_EQ(draws[1].color, node);
  EXPECT_EQ(draws[2].color, first);
  EXPECT_EQ(draws[3].color, second);
  EXPECT_EQ(batch.PendingTriangles(), 0u);
}

TEST_F(BatchTest, ClipsAtTheNearPlaneInsteadOfDroppingOrFlipping) {
  // A piece of lane floor reaching from behind the camera to depth 50.
  batch.AddTriangle({{-1, -1, -5}, {}, {}}, {{1, -1, 50}, {}, {}}, {{-1, -1, 50}, {}, {}});
  Tri(batch, -3, {});  // wholly behind: gone
  EXPECT_EQ(batch.Flush(renderer, cam), 2u);
  auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);
  // Cut at the near plane the triangle becomes a quad, all of it below the
  // horizon: a corner projected from behind the eye would flip above it.
  EXPECT_EQ(draws[0].vertexCount, 6u);
  EXPECT_GE(draws[0].rect.y, 500.0f);
}

TEST_F(BatchTest, FogTintsOpaqueColoursAndFadesAdditiveLight) {
  batch.SetFog({true, Color{100, 0, 100, 255}, 10, 110});
  Tri(batch, 5, Color{0, 200, 0, 255}, 0, ImageId{1});     // before fog starts
  Tri(batch, 60, Color{0, 200, 0, 255}, 0, ImageId{2});    // half way
  Tri(batch, 500, Color{0, 200, 0, 128}, 0, ImageId{3});   // past the end
  Tri(batch, 60, Color{255, 255, 255, 200}, 0, ImageId{4}, BlendMode::Additive);
  batch.Flush(renderer, cam);
  auto draws = Draws();
  ASSERT_EQ(draws.size(), 4u);
  // Painter's order: 500, 60 (opaque), 60 (additive), 5.
  EXPECT_EQ(draws[0].color, (Color{100, 0, 100, 128}));  // fully fogged, alpha kept
  EXPECT_EQ(draws[1].color, (Color{50, 100, 50, 255}));
  EXPECT_EQ(draws[2].color, (Color{255, 255, 255, 100}));  // light fades, colour kept
  EXPECT_EQ(draws[3].color, (Color{0, 200, 0, 255}));
}

TEST_F(BatchTest, BillboardsFaceTheCamera) {
  Camera turned = Straight();
  turned.rotation = Quat::Euler({0, 90, 0});
  batch.AddBillboard(turned, {10, 0, 0}, 2, {}, ImageId{1});
  batch.Flush(renderer, turned);
  auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);
  // At depth 10 with a 90 degree view, 2 units are a tenth of the 1000 pixels.
  EXPECT_NEAR(draws[0].rect.w, 100, 0.5f);
  EXPECT_NEAR(draws[0].rect.h, 100, 0.5f);
  EXPECT_NEAR(draws[0].rect.x, 450, 0.5f);
}

}  // namespace
}  // namespace vt
