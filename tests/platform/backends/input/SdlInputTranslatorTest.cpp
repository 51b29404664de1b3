#include "platform/backends/input/SdlInputTranslator.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace vt {
namespace {

using Type = InputEvent::Type;

// Mouse coordinates are window points, which the translator scales to pixels. `which` is 0 for an
// ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event SDL made from a touch, which must give no
// record. A release with no press before it gives none either.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                      Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A move counts only while the left button's drag is held. After focus loss has lifted the drag,
// at its last position, a further move is mere hovering and yields nothing.
SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Touch coordinates are fractions of the window, not points: x 0.5 on a 1280 pixel width is 640.
// The default device differs from SDL_MOUSE_TOUCHID, which marks touches SDL made from the mouse.
SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A nonzero repeat marks the keyboard's auto-repeat, which must not become a second KeyDown.
SDL_Event KeyEvent(bool down, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

SDL_Event TextEvent(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds its text in a fixed array; this copy cuts longer text and always ends it with
  // a NUL.
  SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
  return e;
}

// The event just points at the caller's buffer. The test passes a static array, so the translator
// must copy the text and must not free the pointer.
SDL_Event DropEvent(char* path) {
  SDL_Event e{};
  e.type = SDL_DROPFILE;
  e.drop.file = path;
  return e;
}

// For a size change the data fields are width and height in points. At the 2x scale 800x600 is
// reported as 1600x1200, and a touch at 0.5 then lands on 800,600. A size of 0x0 gives no record
// and leaves the previous size in force.
SDL_Event WindowEvt(Uint8 kind, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

// Holds are kept per pad and button but reported per key. B and Back both mean Escape, so pressing
// both and releasing both gives one KeyDown and one KeyUp, the latter on the last release.
// Releasing a button that is no longer held gives nothing.
SDL_Event PadButton(bool down, Uint8 button, SDL_JoystickID pad = 0) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = button;
  return e;
}

// Values span -32768 to 32767, with a dead zone of a quarter of the range. 4000 is about 0.12,
// inside it, so steering stays 0 and no record appears. -20480 is about -0.625, which becomes
// -(0.625 - 0.25) / 0.75 = -0.5. Sending the same value twice gives one record, and falling back
// to -3000 gives a single 0.
SDL_Event PadAxis(Uint8 axis, Sint16 value, SDL_JoystickID pad = 0) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

// Removal must release what that pad held, as no further events may arrive for it. A late button
// release from the same pad then adds no second KeyUp, while the other pad's Enter stays down.
SDL_Event PadRemoved(SDL_JoystickID pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

// For events whose type says it all. Going to the background after being minimised reports
// FocusLost again, but the finger is not lifted twice.
SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// What a test expects of one record; only the fields that matter for its type.
struct Want {
  // Explicit, so a bare type cannot turn silently into an expected record in the tables.
  explicit Want(Type t) : type(t) {}
  Type type;
  int id = 0;
  Vec2 position;
  Key key = Key::Unknown;
  std::string text;
  WindowEventKind window = WindowEventKind::FocusLost;
  int width = 0, height = 0;
  float steer = 0;
};

Want F(Type t, int id, float x, float y) {
  Want w(t);
  w.id = id;
  w.position = {x, y};
  return w;
}
Want K(Type t, Key k) {
  Want w(t);
  w.key = k;
  return w;
}
Want T(Type t, std::string text) {
  Want w(t);
  w.text = std::move(text);
  return w;
}
Want P(float x, float y) {
  Want w(Type::Pointer);
  w.position = {x, y};
  return w;
}
Want S(float steer) {
  Want w(Type::Steer);
  w.steer = steer;
  return w;
}
Want W(WindowEventKind kind, int width = 0, int height = 0) {
  Want w(Type::Window);
  w.window = kind;
  w.width = width;
  w.height = height;
  return w;
}

bool Matches(const InputEvent& got, const Want& want) {
  if (got.type != want.type) return false;
  switch (want.type) {
    case Type::FingerDown:
    case Type::FingerMove:
    case Type::FingerUp:
      return got.id == want.id && got.position == want.position;
    case Type::KeyDown:
    case Type::KeyUp:
      return got.key == want.key;
    case Type::Text:
    case Type::Drop:
      return got.text == want.text;
    case Type::Window:
      return got.window.kind == want.window && got.window.width == want.width &&
             got.window.height == want.height;
    case Type::Wheel:
    case Type::Pointer:
      return got.position == want.position;
    case Type::Steer:
      return std::abs(got.steer - want.steer) < 1e-3f;
  }
  return false;
}

std::string Describe(const InputEvent& e) {
  return "type " + std::to_string(static_cast<int>(e.type)) + " id " + std::to_string(e.id) +
         " at " + std::to_string(e.position.x) + "," + std::to_string(e.position.y) + " key " +
         std::to_string(static_cast<int>(e.key)) + " text '" + e.text + "' window " +
         std::to_string(static_cast<int>(e.window.kind)) + " " + std::to_string(e.window.width) +
         "x" + std::to_string(e.window.height) + " steer " + std::to_string(e.steer);
}

struct Case {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<Want> want;
};

// Not const because SDL's drop field is a plain char pointer.
char droppedPath[] = "/home/player/Music/song.mp3";

TEST(SdlInputTranslatorTest, TurnsSdlEventsIntoInputRecords) {
  // The window is 640x360 points drawn at 1280x720 pixels (a 2x screen).
  const Case cases[] = {
      {"left drag is finger 0, in pixels, and the pointer follows it",
       {MouseButton(true, 100, 50), MouseMove(110, 50), MouseButton(false, 120, 60)},
       {P(200, 100), F(Type::FingerDown, 0, 200, 100), P(220, 100), F(Type::FingerMove, 0, 220, 100),
        P(240, 120), F(Type::FingerUp, 0, 240, 120)}},
      {"hovering moves only the pointer; other buttons and a stray up do nothing",
       {MouseMove(10, 10), MouseButton(true, 1, 1, SDL_BUTTON_RIGHT),
        MouseButton(false, 1, 1, SDL_BUTTON_RIGHT), MouseButton(false, 5, 5)},
       {P(20, 20)}},
      {"mouse events made from touches are not a second finger",
       {MouseButton(true, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        MouseMove(2, 2, SDL_TOUCH_MOUSEID)},
       {}},
      {"touches get small ids, reused after lift",
       {Touch(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Touch(SDL_FINGERDOWN, 88, 0.1f, 0.1f),
        Touch(SDL_FINGERMOTION, 77, 0.75f, 0.25f), Touch(SDL_FINGERUP, 77, 0.75f, 0.5f),
        Touch(SDL_FINGERDOWN, 99, 0, 1)},
       {F(Type::FingerDown, 1, 640, 180), F(Type::FingerDown, 2, 128, 72),
        F(Type::FingerMove, 1, 960, 180), F(Type::FingerUp, 1, 960, 360),
        F(Type::FingerDown, 1, 0, 720)}},
      {"touches never seen going down, and mouse-made touches, are dropped",
       {Touch(SDL_FINGERMOTION, 5, 0.5f, 0.5f), Touch(SDL_FINGERUP, 5, 0.5f, 0.5f),
        Touch(SDL_FINGERDOWN, 6, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
       {}},
      {"keys: named ones pass, repeats and unnamed ones do not",
       {KeyEvent(true, SDLK_a), KeyEvent(true, SDLK_a, 1), KeyEvent(false, SDLK_a),
        KeyEvent(true, SDLK_ESCAPE), KeyEvent(true, SDLK_AC_BACK), KeyEvent(true, SDLK_KP_ENTER),
        KeyEvent(true, SDLK_7), KeyEvent(true, SDLK_F9)},
       {K(Type::KeyDown, Key::A), K(Type::KeyUp, Key::A), K(Type::KeyDown, Key::Escape),
        K(Type::KeyDown, Key::Back), K(Type::KeyDown, Key::Enter),
        K(Type::KeyDown, Key::Num7)}},
      {"typed text and dropped files",
       {TextEvent("ệ"), DropEvent(droppedPath)},
       {T(Type::Text, "ệ"), T(Type::Drop, "/home/player/Music/song.mp3")}},
      {"focus loss lifts a held drag first",
       {MouseButton(true, 10, 10), WindowEvt(SDL_WINDOWEVENT_FOCUS_LOST),
        MouseMove(20, 20), WindowEvt(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {P(20, 20), F(Type::FingerDown, 0, 20, 20), F(Type::FingerUp, 0, 20, 20),
        W(WindowEventKind::FocusLost), P(40, 40), W(WindowEventKind::FocusGained)}},
      {"minimising and going to the background pause too",
       {Touch(SDL_FINGERDOWN, 3, 0.5f, 0.5f), WindowEvt(SDL_WINDOWEVENT_MINIMIZED),
        Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND)},
       {F(Type::FingerDown, 1, 640, 360), F(Type::FingerUp, 1, 640, 360),
        W(WindowEventKind::FocusLost), W(WindowEventKind::FocusLost),
        W(WindowEventKind::FocusGained)}},
      {"resize reports pixels, and later input follows the new size",
       {WindowEvt(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), WindowEvt(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0),
        Touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f)},
       {W(WindowEventKind::Resized, 1600, 1200), F(Type::FingerDown, 1, 800, 600)}},
      {"gamepad buttons are the keys the game knows: d-pad arrows (sideways also the pad's own), A Enter, "
       "B and Back Escape, Start P, Y the pad's retry",
       {PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_DOWN), PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
        PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT), PadButton(true, SDL_CONTROLLER_BUTTON_A),
        PadButton(true, SDL_CONTROLLER_BUTTON_B), PadButton(true, SDL_CONTROLLER_BUTTON_START),
        PadButton(true, SDL_CONTROLLER_BUTTON_X), PadButton(true, SDL_CONTROLLER_BUTTON_Y),
        PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_LEFT)},
       {K(Type::KeyDown, Key::Down), K(Type::KeyUp, Key::Down), K(Type::KeyDown, Key::Left),
        K(Type::KeyDown, Key::PadLeft), K(Type::KeyDown, Key::Enter), K(Type::KeyDown, Key::Escape),
        K(Type::KeyDown, Key::P), K(Type::KeyDown, Key::PadY), K(Type::KeyUp, Key::Left),
        K(Type::KeyUp, Key::PadLeft)}},
      {"B and Back together, or two pads, are one press until the last lets go",
       {PadButton(true, SDL_CONTROLLER_BUTTON_B), PadButton(true, SDL_CONTROLLER_BUTTON_BACK),
        PadButton(false, SDL_CONTROLLER_BUTTON_B), PadButton(false, SDL_CONTROLLER_BUTTON_BACK),
        PadButton(true, SDL_CONTROLLER_BUTTON_A, 1), PadButton(true, SDL_CONTROLLER_BUTTON_A, 2),
        PadButton(false, SDL_CONTROLLER_BUTTON_A, 1), PadButton(false, SDL_CONTROLLER_BUTTON_A, 2),
        PadButton(false, SDL_CONTROLLER_BUTTON_A, 2)},
       {K(Type::KeyDown, Key::Escape), K(Type::KeyUp, Key::Escape), K(Type::KeyDown, Key::Enter),
        K(Type::KeyUp, Key::Enter)}},
      {"the left stick steers past its dead zone, rescaled from zero; other axes do nothing",
       {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 4000), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767),
        PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -20480),
        PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -3000)},
       {S(1.0f), S(-(20480.0f / 32767 - 0.25f) / 0.75f), S(0)}},
      {"a resting pad does not cancel another pad's steering",
       {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767, 1), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 100, 2)},
       {S(1.0f)}},
      {"unplugging a pad lets go of its keys and centres its stick; other pads keep theirs",
       {PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767, 1),
        PadButton(true, SDL_CONTROLLER_BUTTON_A, 2), PadRemoved(1), PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1)},
       {K(Type::KeyDown, Key::Right), K(Type::KeyDown, Key::PadRight), S(1.0f), K(Type::KeyDown, Key::Enter),
        K(Type::KeyUp, Key::Right), K(Type::KeyUp, Key::PadRight), S(0)}},
      {"losing focus lets go of gamepad keys and the stick too",
       {PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -32767),
        WindowEvt(SDL_WINDOWEVENT_FOCUS_LOST)},
       {K(Type::KeyDown, Key::Left), K(Type::KeyDown, Key::PadLeft), S(-1.0f), K(Type::KeyUp, Key::Left),
        K(Type::KeyUp, Key::PadLeft), S(0), W(WindowEventKind::FocusLost)}},
      {"closing the window quits",
       {Plain(SDL_QUIT)},
       {W(WindowEventKind::Quit)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdlInputTranslator translator;
    translator.SetWindowSize({640, 360}, {1280, 720});
    std::vector<InputEvent> out;
    for (const SDL_Event& e : c.events) translator.Translate(e, out);
    ASSERT_EQ(out.size(), c.want.size()) << (out.empty() ? "" : Describe(out.back()));
    for (std::size_t i = 0; i < out.size(); ++i) {
      EXPECT_TRUE(Matches(out[i], c.want[i])) << "record " << i << ": " << Describe(out[i]);
    }
  }
}

// A tap is timed by its event's own stamp, not by the frame that reads it:
// each record says how long before the frame's clock reading SDL took it in.
TEST(SdlInputTranslatorTest, RecordsCarryTheirEventsAgeAtTheFrame) {
  struct Case {
    const char* what;
    Uint32 frameTicks, stamp;
    double age;
  };
  const Case cases[] = {{"taken in 12 ms before the frame", 10012, 10000, 0.012},
                        {"taken in after the frame's clock reading", 10000, 10003, 0.0},
                        {"across the clock's wrap", 5, 0xFFFFFFFBu, 0.010},
                        {"no frame time yet", 0, 400, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdlInputTranslator t;
    t.SetFrameTicks(c.frameTicks);
    std::vector<InputEvent> out;
    SDL_Event down = MouseButton(true, 10, 10);
    down.common.timestamp = c.stamp;
    t.Translate(down, out);
    SDL_Event key = KeyEvent(true, SDLK_SPACE);
    key.common.timestamp = c.stamp;
    t.Translate(key, out);
    ASSERT_EQ(out.size(), 3u);  // the pointer, finger 0 down, Space down
    for (const InputEvent& e : out) EXPECT_NEAR(e.ageSeconds, c.age, 1e-9);
  }
}

}  // namespace
}  // namespace vt
