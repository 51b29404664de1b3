/*
 * Converts between world points and pixels. WorldToScreen goes through WorldToView, the near plane
 * test and ViewToScreen; ScreenPointToRay runs the same mapping backwards.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <numbers>

namespace vt {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

void Camera::SetViewport(float widthPixels, float heightPixels) {
  // At least one pixel, so neither Aspect nor ScreenPointToRay divides by zero.
  width_ = widthPixels > 0 ? widthPixels : 1.0f;
  height_ = heightPixels > 0 ? heightPixels : 1.0f;
}

Vec3 Camera::Right() const { return rotation * Vec3::Right(); }
Vec3 Camera::Up() const { return rotation * Vec3::Up(); }
Vec3 Camera::Forward() const { return rotation * Vec3::Forward(); }

Vec3 Camera::WorldToView(Vec3 world) const {
  Vec3 d = world - position;
  return {Dot(d, Right()), Dot(d, Up()), Dot(d, Forward())};
}

ScreenPoint Camera::ViewToScreen(Vec3 view) const {
  // Cached: the 3D batch projects every vertex through here.
  if (fieldOfView != cachedFov_) {
    cachedFov_ = fieldOfView;
    cachedTanHalf_ = std::tan(fieldOfView * 0.5f * kDegToRad);
  }
  float tanHalf = cachedTanHalf_;
  // Dividing by depth makes distant things smaller. At 90 degrees tanHalf is 1, so view (0, 5, 10)
  // in 1280x720 gives ndcY 0.5 and lands on pixel (640, 180).
  float ndcX = view.x / (view.z * tanHalf * Aspect());
  float ndcY = view.y / (view.z * tanHalf);
  return {(ndcX + 1.0f) * 0.5f * width_, (1.0f - ndcY) * 0.5f * height_, view.z};
}

std::optional<ScreenPoint> Camera::WorldToScreen(Vec3 world) const {
  Vec3 view = WorldToView(world);
  // Tested before projecting, because a depth of zero would divide by zero and a negative one
  // would mirror the point.
  if (view.z <= nearPlane) return std::nullopt;
  return ViewToScreen(view);
}

Ray Camera::ScreenPointToRay(float x, float y) const {
  float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
  float ndcX = x / width_ * 2.0f - 1.0f;
  float ndcY = 1.0f - y / height_ * 2.0f;
  Vec3 view{ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1.0f};
  Vec3 world = Right() * view.x + Up() * view.y + Forward() * view.z;
  return {position, world.Normalized()};
}

}  // namespace vt
