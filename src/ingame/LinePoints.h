#pragma once
// A straight line between two world points drawn by the scene view, the
// element that FlowLines copies.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/RenderTypes.h"

namespace vt {

class LinePoints : public Component {
 public:
  void SetPosition(int i, Vec3 p) {
    if (i >= 0 && i < 2) positions[static_cast<std::size_t>(i)] = p;
  }

  std::array<Vec3, 2> positions{};
  float width = 0.05f;
  Color color{120, 220, 255, 180};
};

}  // namespace vt
