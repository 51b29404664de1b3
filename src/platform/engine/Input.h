#pragma once
// The input model: plain records of one frame's fingers, keys, text, dropped
// files, window events and a gamepad's steering stick. The app's SDL translation and test scripts feed it
// with the Inject* calls; injected events queue up and take effect at the start
// of the next frame, so every component sees the same input for a whole frame.
// A mouse drag counts as finger 0; the mouse's position, button held or not,
// is also reported as the pointer. A finger put down and lifted within one
// frame is reported once with both down and up set.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace vt {

struct Finger {
  int id = 0;
  Vec2 screenPosition;
  Vec2 lastScreenPosition;  // position at the start of this frame
  Vec2 startScreenPosition;
  bool down = false;        // touched down this frame
  double downAgeSeconds = 0;  // with down: how long before this frame the touch came
  bool up = false;          // lifted this frame (the finger is gone next frame)
  Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

// Keys the game reacts to; the app maps platform key codes onto these.
enum class Key {
  Unknown, Escape, Back, Enter, Space, Backspace, Tab, Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, F1, F2, F3, F4,
  Shift,  // either Shift key
  // A gamepad's d-pad sideways and its Y button, reported beside the keys
  // they also stand for (the arrows), so the play can tell a pad from the keyboard.
  PadLeft, PadRight, PadY,
  Count
};

enum class WindowEventKind { FocusLost, FocusGained, Resized, Quit };

struct WindowEvent {
  WindowEventKind kind = WindowEventKind::FocusLost;
  int width = 0;
  int height = 0;
};

struct InputEvent {
  enum class Type { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Text, Drop, Window, Wheel, Steer, Pointer };
  Type type = Type::FingerDown;
  int id = 0;
  Vec2 position;
  Key key = Key::Unknown;
  std::string text;
  WindowEvent window;
  Vec2 wheel;  // Wheel: notches, x to the right, y away from the player (up)
  float steer = 0;  // Steer: the stick's sideways tilt, -1 (left) .. 1 (right), 0 at rest
  // How long before the frame that reads it the platform took the event in
  // (its own timestamp); 0 when not known (scripted input). A tap timed
  // against the music uses it, not the frame's time.
  double ageSeconds = 0;
};

class InputState {
 public:
  InputState();
  void Queue(InputEvent e) { queued_.push_back(std::move(e)); }
  // Starts a frame: clears last frame's phases and applies the queued events.
  void BeginFrame();

  const std::vector<Finger>& fingers() const { return fingers_; }
  const Finger* FindFinger(int id) const;
  bool GetKey(Key k) const { return held_[static_cast<int>(k)]; }
  bool GetKeyDown(Key k) const { return downs_[static_cast<int>(k)]; }
  bool GetKeyUp(Key k) const { return ups_[static_cast<int>(k)]; }
  // With GetKeyDown: how long before this frame the press came.
  double GetKeyDownAgeSeconds(Key k) const { return downAges_[static_cast<int>(k)]; }
  const std::string& text() const { return text_; }
  // This frame's typing in the order it came: the typed text with a '\b' for
  // each Backspace press, so a slow frame loses no press of a quick typist.
  const std::string& typing() const { return typing_; }
  const std::vector<std::string>& droppedFiles() const { return drops_; }
  const std::vector<WindowEvent>& windowEvents() const { return windowEvents_; }
  // The mouse wheel this frame (summed) and where the pointer was for it.
  Vec2 wheelDelta() const { return wheel_; }
  Vec2 wheelPosition() const { return wheelPosition_; }
  // A gamepad stick's sideways tilt, -1..1; it holds until the next Steer record.
  float steer() const { return steer_; }
  // Whether a Steer record arrived this frame (the stick moved).
  bool steerMoved() const { return steerMoved_; }
  // The mouse's last position over the window, and whether it moved this frame.
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerMoved() const { return pointerMoved_; }
  bool quitRequested() const { return quit_; }
  bool hasFocus() const { return focus_; }
  Vec2 screenSize() const { return screenSize_; }
  // A text field that is focused asks for typed text each frame.
  void WantTextInput() { textWanted_ = true; }
  bool textInputWanted() const { return textWanted_; }
  // The play asks each frame that the mouse's pointer be hidden while the
  // pointer steers the cross-hair.
  void WantCursorHidden() { cursorHidden_ = true; }
  bool cursorHiddenWanted() const { return cursorHidden_; }

 private:
  Finger* Find(int id);
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> applying_;
  std::vector<Finger> fingers_;
  bool held_[static_cast<int>(Key::Count)] = {};
  bool downs_[static_cast<int>(Key::Count)] = {};
  bool ups_[static_cast<int>(Key::Count)] = {};
  double downAges_[static_cast<int>(Key::Count)] = {};
  std::string text_;
  std::string typing_;
  std::vector<std::string> drops_;
  std::vector<WindowEvent> windowEvents_;
  Vec2 wheel_;
  Vec2 wheelPosition_;
  float steer_ = 0;
  bool steerMoved_ = false;
  Vec2 pointer_;
  bool pointerMoved_ = false;
  bool quit_ = false;
  bool focus_ = true;
  bool textWanted_ = false;
  bool cursorHidden_ = false;
  Vec2 screenSize_{1080, 1920};
};

// Static access to the current engine's input.
class Input {
 public:
  // `ageSeconds`: how long before the next frame the press came (see InputEvent).
  static void InjectFingerDown(int id, Vec2 screenPosition, double ageSeconds = 0);
  static void InjectFingerMove(int id, Vec2 screenPosition);
  static void InjectFingerUp(int id, Vec2 screenPosition);
  static void InjectKeyDown(Key key, double ageSeconds = 0);
  static void InjectKeyUp(Key key);
  static void InjectText(const std::string& utf8);
  static void InjectDroppedFile(const std::string& path);
  static void InjectWheel(Vec2 screenPosition, Vec2 notches);
  static void InjectWindowEvent(WindowEvent event);
  static void InjectSteer(float tilt);
  // The mouse moved to `screenPosition` (button held or not).
  static void InjectPointer(Vec2 screenPosition);

  static const std::vector<Finger>& fingers();
  static const Finger* GetFinger(int id);
  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);
  static double GetKeyDownAgeSeconds(Key k);
  static bool GetKeyUp(Key k);
  static const std::string& text();
  static const std::string& typing();
  static const std::vector<std::string>& droppedFiles();
  static const std::vector<WindowEvent>& windowEvents();
  static Vec2 wheelDelta();
  static Vec2 wheelPosition();
  static float steer();
  static bool steerMoved();
  static Vec2 pointerPosition();
  static bool pointerMoved();
  static bool quitRequested();
  static Vec2 screenSize();
  // Asked this frame by a focused text field; the window turns the
  // platform's text input on and off by it.
  static void WantTextInput();
  static bool textInputWanted();
  static void WantCursorHidden();
  static bool cursorHiddenWanted();
};

}  // namespace vt
