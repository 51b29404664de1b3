#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace vt {

InputState::InputState() {
  queued_.reserve(64);
  applying_.reserve(64);
  fingers_.reserve(10);
}

Finger* InputState::Find(int id) {
  for (auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

const Finger* InputState::FindFinger(int id) const {
  for (const auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

void InputState::BeginFrame() {
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.up; }),
                 fingers_.end());
  for (auto& f : fingers_) {
    f.down = false;
    f.downAgeSeconds = 0;
    f.lastScreenPosition = f.screenPosition;
  }
  std::fill(std::begin(downs_), std::end(downs_), false);
  std::fill(std::begin(ups_), std::end(ups_), false);
  std::fill(std::begin(downAges_), std::end(downAges_), 0.0);
  text_.clear();
  typing_.clear();
  drops_.clear();
  windowEvents_.clear();
  wheel_ = {};
  textWanted_ = false;
  cursorHidden_ = false;
  steerMoved_ = false;
  pointerMoved_ = false;

  applying_.swap(queued_);
  for (InputEvent& e : applying_) {
    switch (e.type) {
      case InputEvent::Type::FingerDown: {
        Finger* f = Find(e.id);
        if (!f) {
          fingers_.push_back(Finger{});
          f = &fingers_.back();
          f->id = e.id;
          f->lastScreenPosition = e.position;
          f->startScreenPosition = e.position;
        }
        f->screenPosition = e.position;
        if (!f->down) f->downAgeSeconds = e.ageSeconds;
        f->down = true;
        f->up = false;
        break;
      }
      case InputEvent::Type::FingerMove:
        if (Finger* f = Find(e.id)) f->screenPosition = e.position;
        break;
      case InputEvent::Type::FingerUp:
        if (Finger* f = Find(e.id)) {
          f->screenPosition = e.position;
          f->up = true;
        }
        break;
      case InputEvent::Type::KeyDown: {
        int k = static_cast<int>(e.key);
        if (!held_[k] && !downs_[k]) downAges_[k] = e.ageSeconds;
        if (!held_[k]) downs_[k] = true;
        if (!held_[k] && e.key == Key::Backspace) typing_ += '\b';
        held_[k] = true;
        break;
      }
      case InputEvent::Type::KeyUp: {
        int k = static_cast<int>(e.key);
        if (held_[k]) ups_[k] = true;
        held_[k] = false;
        break;
      }
      case InputEvent::Type::Text:
        text_ += e.text;
        typing_ += e.text;
        break;
      case InputEvent::Type::Drop: drops_.push_back(std::move(e.text)); break;
      case InputEvent::Type::Wheel:
        wheel_ = wheel_ + e.wheel;
        wheelPosition_ = e.position;
        break;
      case InputEvent::Type::Steer:
        steer_ = std::clamp(e.steer, -1.0f, 1.0f);
        steerMoved_ = true;
        break;
      case InputEvent::Type::Pointer:
        pointer_ = e.position;
        pointerMoved_ = true;
        break;
      case InputEvent::Type::Window:
        windowEvents_.push_back(e.window);
        if (e.window.kind == WindowEventKind::Quit) quit_ = true;
        if (e.window.kind == WindowEventKind::FocusLost) focus_ = false;
        if (e.window.kind == WindowEventKind::FocusGained) focus_ = true;
        if (e.window.kind == WindowEventKind::Resized)
          screenSize_ = Vec2(static_cast<float>(e.window.width), static_cast<float>(e.window.height));
        break;
    }
  }
  applying_.clear();
}

namespace {
const InputState kNoInput;
InputState* Live() {
  Engine* e = Engine::Current();
  return e ? &e->input() : nullptr;
}
const InputState& Read() {
  InputState* s = Live();
  return s ? *s : kNoInput;
}
void Push(InputEvent e) {
  if (InputState* s = Live()) s->Queue(std::move(e));
}
InputEvent Make(InputEvent::Type t) {
  InputEvent e;
  e.type = t;
  return e;
}
}  // namespace

void Input::InjectFingerDown(int id, Vec2 p, double ageSeconds) {
  auto e = Make(InputEvent::Type::FingerDown);
  e.id = id;
  e.position = p;
  e.ageSeconds = ageSeconds;
  Push(std::move(e));
}
void Input::InjectFingerMove(int id, Vec2 p) {
  auto e = Make(InputEvent::Type::FingerMove);
  e.id = id;
  e.position = p;
  Push(std::move(e));
}
void Input::InjectFingerUp(int id, Vec2 p) {
  auto e = Make(InputEvent::Type::FingerUp);
  e.id = id;
  e.position = p;
  Push(std::move(e));
}
void Input::InjectKeyDown(Key key, double ageSeconds) {
  auto e = Make(InputEvent::Type::KeyDown);
  e.key = key;
  e.ageSeconds = ageSeconds;
  Push(std::move(e));
}
void Input::InjectKeyUp(Key key) {
  auto e = Make(InputEvent::Type::KeyUp);
  e.key = key;
  Push(std::move(e));
}
void Input::InjectText(const std::string& utf8) {
  auto e = Make(InputEvent::Type::Text);
  e.text = utf8;
  Push(std::move(e));
}
void Input::InjectWheel(Vec2 screenPosition, Vec2 notches) {
  auto e = Make(InputEvent::Type::Wheel);
  e.position = screenPosition;
  e.wheel = notches;
  Push(std::move(e));
}

void Input::InjectDroppedFile(const std::string& path) {
  auto e = Make(InputEvent::Type::Drop);
  e.text = path;
  Push(std::move(e));
}
void Input::InjectWindowEvent(WindowEvent event) {
  auto e = Make(InputEvent::Type::Window);
  e.window = event;
  Push(std::move(e));
}

void Input::InjectSteer(float tilt) {
  auto e = Make(InputEvent::Type::Steer);
  e.steer = tilt;
  Push(std::move(e));
}

void Input::InjectPointer(Vec2 screenPosition) {
  auto e = Make(InputEvent::Type::Pointer);
  e.position = screenPosition;
  Push(std::move(e));
}

const std::vector<Finger>& Input::fingers() { return Read().fingers(); }
const Finger* Input::GetFinger(int id) { return Read().FindFinger(id); }
bool Input::GetKey(Key k) { return Read().GetKey(k); }
bool Input::GetKeyDown(Key k) { return Read().GetKeyDown(k); }
bool Input::GetKeyUp(Key k) { return Read().GetKeyUp(k); }
double Input::GetKeyDownAgeSeconds(Key k) { return Read().GetKeyDownAgeSeconds(k); }
const std::string& Input::text() { return Read().text(); }
const std::string& Input::typing() { return Read().typing(); }
void Input::WantTextInput() {
  if (InputState* s = Live()) s->WantTextInput();
}
bool Input::textInputWanted() { return Read().textInputWanted(); }
void Input::WantCursorHidden() {
  if (InputState* s = Live()) s->WantCursorHidden();
}
bool Input::cursorHiddenWanted() { return Read().cursorHiddenWanted(); }
const std::vector<std::string>& Input::droppedFiles() { return Read().droppedFiles(); }
Vec2 Input::wheelDelta() { return Read().wheelDelta(); }
Vec2 Input::wheelPosition() { return Read().wheelPosition(); }
float Input::steer() { return Read().steer(); }
bool Input::steerMoved() { return Read().steerMoved(); }
Vec2 Input::pointerPosition() { return Read().pointerPosition(); }
bool Input::pointerMoved() { return Read().pointerMoved(); }
const std::vector<WindowEvent>& Input::windowEvents() { return Read().windowEvents(); }
bool Input::quitRequested() { return Read().quitRequested(); }
Vec2 Input::screenSize() { return Read().screenSize(); }

}  // namespace vt
