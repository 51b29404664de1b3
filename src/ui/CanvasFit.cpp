#include "ui/CanvasFit.h"

#include "platform/engine/Input.h"
#include "ui/UiRoot.h"

namespace vt {

void CanvasFit::Update() {
  if (!root) return;
  const Vec2 screen = Input::screenSize();
  const Vec2 reference = root->referenceResolution;
  if (screen.y <= 0 || reference.y <= 0) return;
  root->matchWidthOrHeight = screen.x / screen.y < reference.x / reference.y ? 0.0f : 1.0f;
}

}  // namespace vt
