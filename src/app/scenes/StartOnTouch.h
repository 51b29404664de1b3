#pragma once
// Small pieces of the in-game scene that connect it to the desktop:
//   StartOnTouch       the start prompt answers the first touch, click or
//                      Space/Enter (the touch component's finger-down report)
//   PlayControls       Escape or P pauses and resumes the song; losing the
//                      window's focus pauses it (game time stops too)
#include "platform/engine/Component.h"

namespace vt {

class NoteController;
class ReadyPlay;

class StartOnTouch : public Component {
 public:
  explicit StartOnTouch(ReadyPlay* ready) : ready_(ready) {}
  void Update() override;

 private:
  ReadyPlay* ready_;
};

class PlayControls : public Component {
 public:
  explicit PlayControls(NoteController* conductor) : conductor_(conductor) {}
  void Update() override;
  bool isPaused() const { return paused_; }
  void SetPaused(bool paused);

 private:
  NoteController* conductor_;
  bool paused_ = false;
};

}  // namespace vt
