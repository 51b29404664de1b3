#include "app/scenes/PlayControls.h"

#include "ingame/NoteController.h"
#include "ingame/ReadyPlay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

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

void PlayControls::Update() {
  if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::P)) SetPaused(!paused_);
  for (const WindowEvent& event : Input::windowEvents())
    if (event.kind == WindowEventKind::FocusLost) SetPaused(true);
}

void PlayControls::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Time::SetTimeScale(paused ? 0.0f : 1.0f);
  if (!conductor_) return;
  if (paused) conductor_->PauseSong();
  else conductor_->UnPauseSong();
}

}  // namespace vt
