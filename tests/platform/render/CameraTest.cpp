#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt {
namespace {

Camera MakeCamera(Vec3 position, Vec3 euler, float fov, float w, float h) {
  Camera cam;
  cam.position = position;
  cam.rotation = Quat::Euler(euler);
  cam.fieldOfView = fov;
  cam.SetViewport(w, h);
  return cam;
}

TEST(CameraTest, ProjectsKnownPointsWithVerticalFieldOfView) {
  // 90 degrees vertical: at depth 10 the screen spans y in [-10, 10] and, at
  // aspect 2, x in [-20, 20].
  Camera cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 90, 1000, 500);
  struct Case {
    Vec3 world;
    float x, y;
  };
  const Case cases[] = {
      {{0, 0, 10}, 500, 250},    // straight ahead: the centre
      {{0, 10, 10}, 500, 0},     // top edge (y up in the world, down on screen)
      {{0, -10, 10}, 500, 500},  // bottom edge
      {{20, 0, 10}, 1000, 250},  // right edge: twice as wide as high
      {{-10, -5, 10}, 250, 375},
  };
  for (const Case& c : cases) {
    auto p = cam.WorldToScreen(c.world);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, c.x, 1e-3) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(p->y, c.y, 1e-3) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(p->depth, 10, 1e-4);
  }
}

TEST(CameraTest, WiderWindowShowsMoreSidewaysButTheSameHeight) {
  Camera wide = MakeCamera({0, 0, 0}, {0, 0, 0}, 60, 1920, 1080);
  Camera tall = MakeCamera({0, 0, 0}, {0, 0, 0}, 60, 1080, 1920);
  Vec3 point{3, 2, 10};
  auto a = wide.WorldToScreen(point);
  auto b = tall.WorldToScreen(point);
  ASSERT_TRUE(a && b);
  // The vertical place, as a share of the height, does not depend on the aspect.
  EXPECT_NEAR(a->y / 1080, b->y / 1920, 1e-5);
  // Sideways, the same offset is a smaller share of the wider screen.
  EXPECT_LT(a->x / 1920 - 0.5f, b->x / 1080 - 0.5f);
}

TEST(CameraTest, PointsAtOrBehindTheNearPlaneAreNotOnScreen) {
  Camera cam = MakeCamera({0, 1, -10}, {0, 0, 0}, 60, 1280, 720);
  EXPECT_FALSE(cam.WorldToScreen({0, 1, -12}).has_value());  // behind
  EXPECT_FALSE(cam.WorldToScreen({0, 1, -10}).has_value());  // at the eye
  EXPECT_FALSE(cam.WorldToScreen({0, 1, -10 + cam.nearPlane * 0.5f}).has_value());
  EXPECT_TRUE(cam.WorldToScreen({0, 1, -10 + cam.nearPlane * 2}).has_value());
}

TEST(CameraTest, RotationFollowsTheEngineEulerConvention) {
  // Pitched down 90 degrees, a point straight below is in the centre;
  // yawed right 90 degrees, a point on +x is.
  Camera down = MakeCamera({0, 5, 0}, {90, 0, 0}, 60, 800, 600);
  auto below = down.WorldToScreen({0, 0, 0});
  ASSERT_TRUE(below);
  EXPECT_NEAR(below->x, 400, 1e-2);
  EXPECT_NEAR(below->y, 300, 1e-2);
  EXPECT_NEAR(below->depth, 5, 1e-4);

  Camera right = MakeCamera({0, 0, 0}, {0, 90, 0}, 60, 800, 600);
  auto ahead = right.WorldToScreen({7, 0, 0});
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(ahead->x, 400, 1e-2);
  EXPECT_NEAR(ahead->y, 300, 1e-2);
}

TEST(CameraTest, RayThroughAPixelComesBackToThatPixel) {
  const Camera cameras[] = {
      MakeCamera({0, 3.2f, -11}, {11, 0, 0}, 58, 1280, 720),
      MakeCamera({2, -1, 4}, {-20, 35, 10}, 75, 1080, 1920),
      MakeCamera({0, 0, 0}, {0, 180, 0}, 30, 640, 480),
  };
  const Vec2 pixels[] = {{0, 0}, {640, 360}, {1279, 719}, {100, 600}, {-50, 20}};
  for (const Camera& cam : cameras) {
    for (Vec2 pixel : pixels) {
      Ray ray = cam.ScreenPointToRay(pixel.x, pixel.y);
      EXPECT_EQ(ray.origin, cam.position);
      EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-5);
      for (float distance : {1.0f, 25.0f, 100.0f}) {
        auto back = cam.WorldToScreen(ray.PointAt(distance));
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(back->x, pixel.x, 0.02f) << distance;
        EXPECT_NEAR(back->y, pixel.y, 0.02f) << distance;
      }
    }
  }
}

TEST(CameraTest, RayThroughTheCentreIsTheForwardAxis) {
  Camera cam = MakeCamera({1, 2, 3}, {15, -30, 0}, 60, 1280, 720);
  Ray ray = cam.ScreenPointToRay(640, 360);
  Vec3 f = cam.Forward();
  EXPECT_NEAR(ray.direction.x, f.x, 1e-5);
  EXPECT_NEAR(ray.direction.y, f.y, 1e-5);
  EXPECT_NEAR(ray.direction.z, f.z, 1e-5);
}

}  // namespace
}  // namespace vt
