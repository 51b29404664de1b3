#include "platform/backends/input/SdlInputTranslator.h"

#include <cstdint>

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vt {

void SdlInputTranslator::SetWindowSize(Vec2 points, Vec2 pixels) {
  if (points.x > 0 && points.y > 0) points_ = points;
  if (pixels.x > 0 && pixels.y > 0) pixels_ = pixels;
}

Vec2 SdlInputTranslator::MouseToPixels(float x, float y) const {
  return {x * pixels_.x / points_.x, y * pixels_.y / points_.y};
}

int SdlInputTranslator::TouchIdFor(long long sdlFinger, bool allocate) {
  for (const Touch& t : touches_) {
    if (t.sdlFinger == sdlFinger) return t.id;
  }
  if (!allocate) return -1;
  int id = 1;
  while (std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; })) {
    ++id;
  }
  touches_.push_back({sdlFinger, id, {}});
  return id;
}

void SdlInputTranslator::ReleaseTouch(long long sdlFinger) {
  std::erase_if(touches_, [sdlFinger](const Touch& t) { return t.sdlFinger == sdlFinger; });
}

void SdlInputTranslator::LiftAll(std::vector<InputEvent>& out) {
  if (mouseDown_) {
    InputEvent e;
    e.type = InputEvent::Type::FingerUp;
    e.id = 0;
    e.position = mousePosition_;
    out.push_back(e);
    mouseDown_ = false;
  }
  for (const Touch& t : touches_) {
    InputEvent e;
    e.type = InputEvent::Type::FingerUp;
    e.id = t.id;
    e.position = t.position;
    out.push_back(e);
  }
  touches_.clear();
  std::vector<int> pads;
  for (const PadKey& k : padKeys_) pads.push_back(k.pad);
  if (steeringPad_ >= 0) pads.push_back(steeringPad_);
  for (int pad : pads) ReleasePad(pad, out);
}

Key KeyFromControllerButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    case SDL_CONTROLLER_BUTTON_A: return Key::Enter;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_START: return Key::P;
    default: return Key::Unknown;
  }
}

namespace {

InputEvent KeyRecord(bool down, Key key) {
  InputEvent e;
  e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
  e.key = key;
  return e;
}

InputEvent SteerRecord(float tilt) {
  InputEvent e;
  e.type = InputEvent::Type::Steer;
  e.steer = tilt;
  return e;
}

}  // namespace

bool SdlInputTranslator::HeldByPad(Key key) const {
  return std::any_of(padKeys_.begin(), padKeys_.end(), [key](const PadKey& k) { return k.key == key; });
}

Key PadKeyFromControllerButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
    case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
    default: return Key::Unknown;
  }
}

void SdlInputTranslator::PadButton(int pad, int button, bool down, std::vector<InputEvent>& out) {
  for (Key key : {KeyFromControllerButton(button), PadKeyFromControllerButton(button)})
    if (key != Key::Unknown) PadKeyChange(pad, key, down, out);
}

void SdlInputTranslator::PadKeyChange(int pad, Key key, bool down, std::vector<InputEvent>& out) {
  auto held = std::find_if(padKeys_.begin(), padKeys_.end(),
                           [&](const PadKey& k) { return k.pad == pad && k.key == key; });
  if (down == (held != padKeys_.end())) return;  // B and Back share Escape; a stray up
  if (down) {
    // Another pad may hold the same key already: the key stays one press.
    const bool already = HeldByPad(key);
    padKeys_.push_back({pad, key});
    if (!already) out.push_back(KeyRecord(true, key));
    return;
  }
  padKeys_.erase(held);
  if (!HeldByPad(key)) out.push_back(KeyRecord(false, key));
}

void SdlInputTranslator::PadStick(int pad, int axis, int value, std::vector<InputEvent>& out) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX) return;
  float tilt = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
  // Past the dead zone the tilt is rescaled so steering starts from zero.
  const float magnitude = std::abs(tilt);
  tilt = magnitude < kStickDeadZone ? 0.0f : std::copysign((magnitude - kStickDeadZone) / (1 - kStickDeadZone), tilt);
  if (tilt == 0 && pad != steeringPad_) return;  // a resting pad does not cancel another's steering
  if (tilt == steer_) return;
  steer_ = tilt;
  steeringPad_ = tilt == 0 ? -1 : pad;
  out.push_back(SteerRecord(tilt));
}

void SdlInputTranslator::ReleasePad(int pad, std::vector<InputEvent>& out) {
  std::vector<Key> keys;
  for (const PadKey& k : padKeys_)
    if (k.pad == pad) keys.push_back(k.key);
  std::erase_if(padKeys_, [pad](const PadKey& k) { return k.pad == pad; });
  for (Key key : keys)
    if (!HeldByPad(key)) out.push_back(KeyRecord(false, key));
  if (steeringPad_ == pad) {
    steer_ = 0;
    steeringPad_ = -1;
    out.push_back(SteerRecord(0));
  }
}

Key KeyFromSdlKeycode(int code) {
  if (code >= SDLK_a && code <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  }
  if (code >= SDLK_0 && code <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  }
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    default: return Key::Unknown;
  }
}

namespace {

InputEvent FingerEvent(InputEvent::Type type, int id, Vec2 position) {
  InputEvent e;
  e.type = type;
  e.id = id;
  e.position = position;
  return e;
}

InputEvent Window(WindowEventKind kind, int width = 0, int height = 0) {
  InputEvent e;
  e.type = InputEvent::Type::Window;
  e.window = {kind, width, height};
  return e;
}

}  // namespace

void SdlInputTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  const std::size_t first = out.size();
  TranslateRecords(event, out);
  // SDL stamps an event with its own millisecond clock when it takes it in;
  // one taken after the frame's clock was read is of this frame.
  const auto ms = static_cast<std::int32_t>(frameTicks_ - event.common.timestamp);
  const double age = frameTicks_ != 0 && ms > 0 ? ms / 1000.0 : 0.0;
  for (std::size_t i = first; i < out.size(); ++i) out[i].ageSeconds = age;
}

void SdlInputTranslator::TranslateRecords(const SDL_Event& event, std::vector<InputEvent>& out) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down == mouseDown_) return;  // a stray up (press began outside the window)
      mouseDown_ = down;
      mousePosition_ = MouseToPixels(static_cast<float>(b.x), static_cast<float>(b.y));
      out.push_back(FingerEvent(Type::Pointer, 0, mousePosition_));
      out.push_back(FingerEvent(down ? Type::FingerDown : Type::FingerUp, 0, mousePosition_));
      return;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) return;
      mousePosition_ = MouseToPixels(static_cast<float>(m.x), static_cast<float>(m.y));
      out.push_back(FingerEvent(Type::Pointer, 0, mousePosition_));
      if (mouseDown_) out.push_back(FingerEvent(Type::FingerMove, 0, mousePosition_));
      return;
    }
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& w = event.wheel;
      if (w.which == SDL_TOUCH_MOUSEID) return;
      const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      InputEvent e;
      e.type = Type::Wheel;
      e.position = MouseToPixels(static_cast<float>(mx), static_cast<float>(my));
      e.wheel = {flip * static_cast<float>(w.x), flip * static_cast<float>(w.y)};
      out.push_back(e);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;
      Vec2 position{f.x * pixels_.x, f.y * pixels_.y};
      long long finger = static_cast<long long>(f.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        if (TouchIdFor(finger, false) >= 0) return;  // already down
        out.push_back(FingerEvent(Type::FingerDown, TouchIdFor(finger, true), position));
        touches_.back().position = position;
        return;
      }
      int id = TouchIdFor(finger, false);
      if (id < 0) return;  // a contact we never saw go down
      for (Touch& t : touches_) {
        if (t.id == id) t.position = position;
      }
      out.push_back(FingerEvent(event.type == SDL_FINGERUP ? Type::FingerUp : Type::FingerMove, id,
                           position));
      if (event.type == SDL_FINGERUP) ReleaseTouch(finger);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return;
      Key key = KeyFromSdlKeycode(event.key.keysym.sym);
      if (key == Key::Unknown) return;
      InputEvent e;
      e.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
      e.key = key;
      out.push_back(e);
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      PadButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, out);
      return;
    case SDL_CONTROLLERAXISMOTION:
      PadStick(event.caxis.which, event.caxis.axis, event.caxis.value, out);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      ReleasePad(event.cdevice.which, out);
      return;
    case SDL_TEXTINPUT: {
      InputEvent e;
      e.type = Type::Text;
      e.text = event.text.text;
      out.push_back(e);
      return;
    }
    case SDL_DROPFILE: {
      if (event.drop.file == nullptr) return;
      InputEvent e;
      e.type = Type::Drop;
      e.text = event.drop.file;
      out.push_back(e);
      return;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          LiftAll(out);
          out.push_back(Window(WindowEventKind::FocusLost));
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.push_back(Window(WindowEventKind::FocusGained));
          return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          if (event.window.data1 <= 0 || event.window.data2 <= 0) return;
          float sx = pixels_.x / points_.x, sy = pixels_.y / points_.y;
          points_ = {static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)};
          pixels_ = {points_.x * sx, points_.y * sy};
          out.push_back(Window(WindowEventKind::Resized, static_cast<int>(pixels_.x + 0.5f),
                               static_cast<int>(pixels_.y + 0.5f)));
          return;
        }
        default:
          return;
      }
    case SDL_APP_WILLENTERBACKGROUND:
      LiftAll(out);
      out.push_back(Window(WindowEventKind::FocusLost));
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      out.push_back(Window(WindowEventKind::FocusGained));
      return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.push_back(Window(WindowEventKind::Quit));
      return;
    default:
      return;
  }
}

}  // namespace vt
