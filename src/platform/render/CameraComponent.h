#pragma once
// The scene's camera: a component holding the lens (vertical field of view,
// near and far planes); its pose is its object's world transform. The view the
// game is drawn from is the main camera: the first active, enabled camera on an
// active object tagged "MainCamera" (CameraComponent::Main). Any number of
// cameras may exist; the others are ignored by the scene view.
#include "platform/engine/Component.h"
#include "platform/render/Camera.h"

namespace vt {

class Engine;

class CameraComponent : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  CameraComponent() = default;
  CameraComponent(float fieldOfView, float nearPlane, float farPlane)
      : fieldOfView(fieldOfView), nearPlane(nearPlane), farPlane(farPlane) {}
  ~CameraComponent() override;

  void OnEnable() override;
  void OnDisable() override;

  // The render camera for a viewport of that many pixels: this lens at the
  // object's world position and rotation.
  Camera ToCamera(float viewportWidth, float viewportHeight) const;
  void Apply(Camera& camera, float viewportWidth, float viewportHeight) const;

  // The main camera of `engine` (of the current engine without one), or null.
  static CameraComponent* Main(const Engine& engine);
  static CameraComponent* Main();

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearPlane = 0.1f;
  float farPlane = 1000.0f;
};

}  // namespace vt
