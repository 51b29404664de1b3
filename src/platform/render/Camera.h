#pragma once
// A perspective camera over the play field. World space is left-handed: x
// right, y up, z forward (away from the player); the rotation is the engine's
// Quat (Quat::Euler: positive pitch looks down, positive yaw turns right).
// The field of view is vertical; the horizontal one follows the viewport's
// aspect, so a wider window shows more to the sides, never less height.
// Screen points are in output pixels, origin top-left, y down.
#include <optional>

#include "platform/engine/Ray.h"
#include "platform/render/RenderTypes.h"

namespace vt {

// A projected point: pixel position and view depth (distance along the
// camera's forward axis) for sorting and fog.
struct ScreenPoint {
  float x = 0, y = 0;
  float depth = 0;
};

class Camera {
 public:
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60.0f;    // vertical, degrees, in (0, 180)
  float nearPlane = 0.1f;
  float farPlane = 1000.0f;

  void SetViewport(float widthPixels, float heightPixels);
  float ViewportWidth() const { return width_; }
  float ViewportHeight() const { return height_; }
  float Aspect() const { return height_ > 0 ? width_ / height_ : 1.0f; }

  Vec3 Right() const;
  Vec3 Up() const;
  Vec3 Forward() const;

  // World point into the camera's frame: x right, y up, z = depth.
  Vec3 WorldToView(Vec3 world) const;
  // The point's place on screen; none when it lies at or behind the near plane.
  std::optional<ScreenPoint> WorldToScreen(Vec3 world) const;
  // The ray from the camera's position through a screen pixel (the aim ray
  // through the cross-hair). Points outside the viewport still give a ray.
  Ray ScreenPointToRay(float x, float y) const;
  // View-space point (depth > 0) to pixels, for geometry already clipped.
  ScreenPoint ViewToScreen(Vec3 view) const;

 private:
  float width_ = 1280.0f, height_ = 720.0f;
  mutable float cachedFov_ = -1.0f;
  mutable float cachedTanHalf_ = 0.0f;
};

}  // namespace vt
