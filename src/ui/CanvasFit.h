#pragma once
// Keeps the whole reference layout of a canvas inside the window: on windows
// narrower than the reference aspect (4:3, 16:10) the canvas scales by the
// width, on wider ones (16:9, 21:9) by the height, so nothing authored for
// 1280x720 falls off either side.
#include "platform/engine/Component.h"

namespace vt {

class UiRoot;

class CanvasFit : public Component {
 public:
  explicit CanvasFit(UiRoot* root = nullptr) : root(root) {}
  void Update() override;

  UiRoot* root = nullptr;
};

}  // namespace vt
