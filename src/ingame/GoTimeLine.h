#pragma once
// A timed effect object: once started it switches its object off; each time
// the object is switched on again it stays on for `time` seconds of game time
// (held while the game is paused) and then switches itself off.
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

namespace vt {

class GoTimeLine : public Component {
 public:
  void Start() override;
  void OnEnable() override;

  float time = 1.0f;

 private:
  Task DisableLater();
};

}  // namespace vt
