#pragma once
// The main canvas's set-up: each time it turns on, its canvas renders in
// screen space through the scene's main camera at a plane distance of 80.
// Unused: no scene of the game has a main canvas of this kind yet.
#include "platform/engine/Component.h"

namespace vt {

class UiRoot;

class CanvasMain : public Component {
 public:
  UiRoot* canvas = nullptr;
  void OnEnable() override;
};

}  // namespace vt
