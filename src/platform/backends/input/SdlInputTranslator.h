#pragma once
// The edge where SDL's events become the engine's input records (engine/Input.h);
// nothing past this point sees an SDL_Event. Positions are output pixels, origin
// top-left. Every mouse movement, button held or not, is a Pointer record (the
// desktop's steering); the left mouse button drags finger 0; touch fingers get ids 1, 2, ...
// (the smallest free one on touch-down), so a mouse and a touch never collide.
// SDL's mouse events synthesised from touches, and touches synthesised from the
// mouse, are dropped so one contact is never reported twice. Key repeats are
// dropped (a held key is one press); keys the game has no name for are dropped.
// A minimised window or an app sent to the background counts as focus lost;
// losing focus lifts every finger first, so no drag stays stuck down while the
// game is paused.
// A gamepad (SDL's game-controller layer) plays and walks the menus through the
// same records as the keyboard: the d-pad is the arrow keys, A is Enter, B and
// Back are Escape, Start is P (pause); the d-pad's sideways buttons also report
// PadLeft and PadRight and Y reports PadY (a quick retry); the left stick's sideways tilt past a
// dead zone becomes Steer records. A pad unplugged, or focus lost, releases
// what it held and centres the stick, so nothing keeps steering or stays down.
#include <cstdint>
#include <vector>

#include "platform/engine/Input.h"

union SDL_Event;

namespace vt {

class SdlInputTranslator {
 public:
  // Window size in points (what SDL's mouse and window events use) and in
  // pixels (what the game sees); call when the window is created or resized.
  void SetWindowSize(Vec2 points, Vec2 pixels);

  // SDL's millisecond clock (SDL_GetTicks) as the frame reads its input: each
  // record's ageSeconds is how long before it SDL took its event in (0 for
  // events taken in later, or before any frame time is set).
  void SetFrameTicks(std::uint32_t ticks) { frameTicks_ = ticks; }

  // Appends the records for one SDL event to `out`. Dropped-file events keep
  // their SDL-owned path string: the caller frees it after this call.
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

  bool MouseFingerDown() const { return mouseDown_; }

  // The stick's tilt, -1..1, below which the stick counts as centred.
  static constexpr float kStickDeadZone = 0.25f;

 private:
  void TranslateRecords(const SDL_Event& event, std::vector<InputEvent>& out);
  Vec2 MouseToPixels(float x, float y) const;
  int TouchIdFor(long long sdlFinger, bool allocate);
  void ReleaseTouch(long long sdlFinger);
  void LiftAll(std::vector<InputEvent>& out);
  void PadButton(int pad, int button, bool down, std::vector<InputEvent>& out);
  void PadKeyChange(int pad, Key key, bool down, std::vector<InputEvent>& out);
  void PadStick(int pad, int axis, int value, std::vector<InputEvent>& out);
  void ReleasePad(int pad, std::vector<InputEvent>& out);
  bool HeldByPad(Key key) const;

  std::uint32_t frameTicks_ = 0;
  Vec2 points_{1280, 720};
  Vec2 pixels_{1280, 720};
  bool mouseDown_ = false;
  Vec2 mousePosition_;
  struct Touch {
    long long sdlFinger;
    int id;
    Vec2 position;
  };
  std::vector<Touch> touches_;
  struct PadKey {
    int pad;
    Key key;
  };
  std::vector<PadKey> padKeys_;  // keys held down by a gamepad's buttons
  int steeringPad_ = -1;         // the pad whose stick last steered
  float steer_ = 0;
};

// The key a game-controller button stands for, Key::Unknown when none.
Key KeyFromControllerButton(int sdlButton);
// The pad's own record a button also gives (PadLeft, PadRight, PadY), Key::Unknown when none.
Key PadKeyFromControllerButton(int sdlButton);

// The engine's name for an SDL key code, Key::Unknown when it has none.
Key KeyFromSdlKeycode(int sdlKeycode);

}  // namespace vt
