#include "ui/CanvasMain.h"

#include "platform/engine/GameObject.h"
#include "platform/render/CameraComponent.h"
#include "ui/UiRoot.h"

namespace vt {

void CanvasMain::OnEnable() {
  if (!canvas) canvas = gameObject()->GetComponent<UiRoot>();
  if (!canvas) return;
  canvas->renderMode = UiRoot::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = CameraComponent::Main();
  canvas->planeDistance = 80;
}

}  // namespace vt
