#pragma once
// The start prompt of the in-game scene answers the first touch or click, or
// Space/Enter: the touch component's finger-down report of the scene.
#include "platform/engine/Component.h"

namespace vt {

class ReadyPlay;

class StartOnTouch : public Component {
 public:
  explicit StartOnTouch(ReadyPlay* ready) : ready_(ready) {}
  void Update() override;

 private:
  ReadyPlay* ready_;
};

}  // namespace vt
