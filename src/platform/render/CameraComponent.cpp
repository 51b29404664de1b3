/*
 * Keeps one list of enabled cameras and copies a component's pose and lens into a Camera. OnEnable
 * adds to the list, OnDisable and the destructor remove, and Main returns the first entry that
 * fits, so enabling order decides between several tagged cameras.
 */
#include "platform/render/CameraComponent.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vt {
namespace {

// Enabled cameras, in the order they became enabled, so Main() needs no walk
// over the scene. Main thread only, as the whole engine.
std::vector<CameraComponent*>& Enabled() {
  static std::vector<CameraComponent*> cameras;
  return cameras;
}

void Forget(CameraComponent* camera) {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}

}  // namespace

// Removing twice does no harm, and the list never keeps a pointer to a destroyed camera.
CameraComponent::~CameraComponent() { Forget(this); }

void CameraComponent::OnEnable() {
  auto& list = Enabled();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void CameraComponent::OnDisable() { Forget(this); }

void CameraComponent::Apply(Camera& camera, float viewportWidth, float viewportHeight) const {
  camera.position = transform().position();
  camera.rotation = transform().rotation();
  // Keeps the half-angle tangent used in projection above zero and finite.
  camera.fieldOfView = std::clamp(fieldOfView, 1.0f, 179.0f);
  camera.nearPlane = nearPlane > 0 ? nearPlane : 0.01f;
  // Uses the near plane corrected just above: near 0.1 with far 0.05 gives far 1.1.
  camera.farPlane = farPlane > camera.nearPlane ? farPlane : camera.nearPlane + 1.0f;
  camera.SetViewport(viewportWidth, viewportHeight);
}

Camera CameraComponent::ToCamera(float viewportWidth, float viewportHeight) const {
  Camera camera;
  Apply(camera, viewportWidth, viewportHeight);
  return camera;
}

CameraComponent* CameraComponent::Main(const Engine& engine) {
  for (CameraComponent* camera : Enabled()) {
    GameObject* obj = camera->gameObject();
    // The list is shared by all engines, so cameras of another one are passed over.
    if (&obj->engine() != &engine || obj->isPendingDestroy()) continue;
    if (camera->isActiveAndEnabled() && obj->CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

CameraComponent* CameraComponent::Main() {
  const Engine* engine = Engine::Current();
  return engine ? Main(*engine) : nullptr;
}

}  // namespace vt
