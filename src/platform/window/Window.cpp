#include "platform/window/Window.h"

namespace vt {

float Window::PixelScale() const {
  Vec2 points = SizeInPoints();
  return points.x > 0 ? SizeInPixels().x / points.x : 1.0f;
}

}  // namespace vt
