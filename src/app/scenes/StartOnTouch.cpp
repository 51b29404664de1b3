#include "app/scenes/StartOnTouch.h"

#include "ingame/ReadyPlay.h"
#include "platform/engine/Input.h"

namespace vt {

void StartOnTouch::Update() {
  if (!ready_) return;
  for (const Finger& finger : Input::fingers()) {
    if (finger.down) {
      ready_->OnFingerDown(finger);
      return;
    }
  }
  if (Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Enter)) ready_->StartGame();
}

}  // namespace vt
