// A gamepad in the game's window under a private X server, through SDL's own
// virtual controller (so the events come the way a plugged-in pad's do): the
// rate-us popup walked with the d-pad and rated with A, opening the store page
// through the desktop's browser opener; a play started with A, steered with
// the stick, paused and resumed with Start, rumbling on shots, and a pad
// pulled out mid-play leaving nothing steering, then plugged in again.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "WindowScript.h"
#include "ingame/GameManager.h"
#include "core/PrefsKey.h"
#include "ingame/NoteController.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "platform/DataDir.h"
#include "platform/PlayerPrefs.h"
#include "ui/GameUI.h"
#include "ui/RateUsUiPanel2.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {
namespace fs = std::filesystem;

// A game controller made by SDL itself; its rumble is counted.
class VirtualPad {
 public:
  // When the subsystem won't start, the constructor returns with `subsystem_` false, so Plug()
  // does nothing, Ready() stays false and SetUp() skips the test. The hint lets pad events through
  // even when the game's window doesn't have the focus.
  VirtualPad() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    subsystem_ = true;
    Plug();
  }
  // Plugs the pad in (again).
  void Plug() {
    // A second call while the pad is in does nothing, so one object never has two devices
    // attached.
    if (!subsystem_ || joystick_) return;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    // SDL hands this pointer back to Rumble, so the object must stay at one address while plugged
    // in; the fixture builds it in place with emplace().
    desc.userdata = this;
    // SDL wants a plain C function pointer, hence a lambda without captures that finds its object
    // through userdata. The strengths are ignored, and 0 reports success.
    desc.Rumble = [](void* self, Uint16, Uint16) {
      ++static_cast<VirtualPad*>(self)->rumbles;
      return 0;
    };
    // A negative index means the attach failed; `joystick_` then stays null and Ready() reports
    // it.
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index >= 0) joystick_ = SDL_JoystickOpen(index);
  }
  // The device goes before the subsystem that owns it, and the quit is made only if the matching
  // init succeeded.
  ~VirtualPad() {
    Unplug();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  bool Ready() const { return joystick_ != nullptr; }
  // The button keeps this state until the next call, so each press needs its own release. The
  // controller's enum values serve directly as button indexes because Plug() declares the full
  // range of buttons.
  void Hold(SDL_GameControllerButton button, bool down) {
    if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  // Takes the full signed 16-bit range: 32767 is hard right, -32767 hard left and 0 centred. The
  // position holds until it is set again.
  void Stick(Sint16 x) {
    if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x);
  }
  void Unplug() {
    if (!joystick_) return;
    // Read before the close, since the handle is invalid afterwards. Detaching takes a device
    // index, which can shift as devices come and go, so the loop below finds the pad again by this
    // lasting id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  // Plugging in again does not reset the count.
  int rumbles = 0;

 private:
  // Non-null exactly while the pad is plugged in and open; every input method checks it first.
  SDL_Joystick* joystick_ = nullptr;
  bool subsystem_ = false;
};

class GamepadWindowTest : public WindowScriptTest {
 protected:
  // A skip inside the base SetUp() only returns from that function, so it has to be checked here
  // before a pad is made.
  void SetUp() override {
    WindowScriptTest::SetUp();
    if (IsSkipped()) return;
    pad_.emplace();
    if (!pad_->Ready()) GTEST_SKIP() << "no virtual game controller: " << SDL_GetError();
    PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);  // a returning player: home opens on the map
  }
  // The pad is destroyed before the base tears down, and PATH is put back only if a test saved it.
  void TearDown() override {
    pad_.reset();
    if (path_) setenv("PATH", path_->c_str(), 1);
    WindowScriptTest::TearDown();
  }

  // A browser opener on PATH that writes down the address it was given.
  fs::path FakeBrowser() {
    const fs::path bin = DataDir().parent_path() / "bin";
    fs::create_directories(bin);
    const fs::path opened = bin / "opened.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before it is made executable. printf '%s' adds no newline, which lets the test compare the
    // file's text with the address exactly.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Copied before setenv(), which may invalidate the pointer getenv() returned. The new
    // directory goes in front, so its xdg-open is found before an installed one.
    path_ = getenv("PATH");
    setenv("PATH", (bin.string() + ":" + *path_).c_str(), 1);
    return opened;
  }

  // Gives the first active object of that name, or null. ForEachObject visits the rest as well, so
  // `!found` keeps a later namesake from replacing it.
  GameObject* ShownNamed(const std::string& name) {
    GameObject* found = nullptr;
    engine().ForEachObject([&](GameObject& o) {
      if (!found && o.name == name && o.activeInHierarchy()) found = &o;
    });
    return found;
  }
  // A press and a release one step apart, as a finger gives them.
  ScriptStep Tap(const std::string& what, SDL_GameControllerButton button, std::function<bool()> ready) {
    // Only presses, once `ready` holds; the script must let the button go in a later step, or the
    // next press of it would be no change.
    return {what, std::move(ready), [this, button] { pad_->Hold(button, true); }};
  }
  ScriptStep Release(SDL_GameControllerButton button) {
    return {"release", [] { return true; }, [this, button] { pad_->Hold(button, false); }};
  }
  // A star counts as lit when it shows the active sprite's glyph; each true comparison adds 1.
  static int Filled(const RateUsUiPanel2* panel) {
    int n = 0;
    for (const UiText* star : panel->images) n += star->text == panel->sprActive.glyph;
    return n;
  }
  // Gives 0 while there is no shooting controller or crosshair, which keeps the "steered right"
  // step waiting.
  float CrossX() {
    ShootingControllerV2* shooting = Find<ShootingControllerV2>();
    return shooting && shooting->imgCrossHair ? shooting->imgCrossHair->transform().localPosition().x : 0;
  }

  std::optional<VirtualPad> pad_;
  // Empty means PATH was not touched.
  std::optional<std::string> path_;
};

TEST_F(GamepadWindowTest, TheRatePromptFromTheSettingsIsWalkedWithTheDpadAndOpensTheStorePage) {
  const fs::path opened = FakeBrowser();
  // Still null when the steps are built, so they capture it by reference; the "rate popup" step
  // fills it in. The first press lights one star, and each later press waits for the count left by
  // the one before, so four presses give 1, 2, 3, 4 before A is pressed. The last step looks the
  // panel up afresh instead of using this pointer, as the popup should be gone by then.
  RateUsUiPanel2* rate = nullptr;
  const std::string failed = Run({
      {"song map", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl") && ShownNamed("Settings"); },
       [this] { Click(ShownNamed("Settings")); }},
      {"settings", [this] { return ShownNamed("BtnRate") != nullptr; }, [this] { Click(ShownNamed("BtnRate")); }},
      {"rate popup", [this, &rate] { return (rate = Find<RateUsUiPanel2>()) != nullptr; },
       [] { Shot("rate-popup"); }},
      Tap("right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, [] { return true; }), Release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
      Tap("right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, [&rate] { return Filled(rate) == 1; }),
      Release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
      Tap("right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, [&rate] { return Filled(rate) == 2; }),
      Release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
      Tap("right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, [&rate] { return Filled(rate) == 3; }),
      Release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
      Tap("A rates four stars", SDL_CONTROLLER_BUTTON_A, [&rate] { return Filled(rate) == 4; }),
      {"four stars shown", [&rate] { return rate->isRating(); }, [this] {
         Shot("rate-four-stars");
         pad_->Hold(SDL_CONTROLLER_BUTTON_A, false);
       }},
      {"store page opened", [this, opened] { return !Find<RateUsUiPanel2>() && fs::exists(opened); }, [] {}},
  });
  EXPECT_EQ(failed, "");
  std::ifstream in(opened);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "https://play.google.com/store/apps/details?id=com.vantorel.game");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_RATE_GAME, 0), 1);
}

TEST_F(GamepadWindowTest, WithoutABrowserOpenerAFourStarRatingShowsTheAlertAndLeavesThePlayerUnrated) {
  // With an empty directory as the whole PATH, no opener can be found there, even on a desktop
  // that has one.
  const fs::path empty = DataDir().parent_path() / "no-browser";
  fs::create_directories(empty);
  path_ = getenv("PATH");
  setenv("PATH", empty.c_str(), 1);
  PlayerPrefs::SetInt(PrefsKey::FINISH_SONG_COUNT, 3);  // the rating schedule opens the popup on the map
  // Index 3 is the fourth star, and the click goes to the parent of its image. A is let go only
  // once the alert has closed.
  const std::string failed = Run({
      {"rate popup from the schedule", [this] { return InScene(HOME_SCENE) && Find<RateUsUiPanel2>(); },
       [this] { Click(Find<RateUsUiPanel2>()->images[3]->gameObject()->parent()); }},
      {"alert", [this] { return !Find<RateUsUiPanel2>() && ShownNamed("AlertUIPanel"); },
       [] { Shot("rate-store-failed"); }},
      Tap("A closes the alert", SDL_CONTROLLER_BUTTON_A, [] { return true; }),
      {"alert closed", [this] { return !ShownNamed("AlertUIPanel"); }, [this] { pad_->Hold(SDL_CONTROLLER_BUTTON_A, false); }},
  });
  EXPECT_EQ(failed, "");
  // The default is 0, so this holds whether the key was never written or was written as 0.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_RATE_GAME, 0), 0);
}

TEST_F(GamepadWindowTest, APadStartsSteersPausesAndRumblesThroughAPlay) {
  // Where the crosshair stood when the stick was reversed; from 160, say, the next step waits
  // until it is below 10.
  float rightAt = 0;
  // Start is released before its second tap, so resuming comes from a fresh press. The pad is
  // pulled out with the stick still hard right, so a steer of exactly 0 shows that the held value
  // was dropped. The new pad is then pushed left, which a leftover right value could not imitate.
  const std::string failed = Run({
      {"song map", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl"); },
       [this] { ASSERT_TRUE(session_->StartCataloguePlay(1, 0, nullptr)); }},
      Tap("A at the start prompt", SDL_CONTROLLER_BUTTON_A,
          [] { return InScene(GameManager::INGAME_SCENE) && NoteController::GetInstance(); }),
      {"playing", [] { return NoteController::GetInstance()->isPlaying; }, [this] {
         pad_->Hold(SDL_CONTROLLER_BUTTON_A, false);
         pad_->Stick(32767);
       }},
      {"steered right", [this] { return CrossX() > 150; }, [this, &rightAt] {
         rightAt = CrossX();
         pad_->Stick(-32767);
       }},
      {"steered left", [this, &rightAt] { return CrossX() < rightAt - 150; }, [this] { pad_->Stick(0); }},
      {"a shot rumbled", [this] { return pad_->rumbles > 0; }, [this] { pad_->Hold(SDL_CONTROLLER_BUTTON_START, true); }},
      {"paused", [this] { return Find<GameUI>() && Find<GameUI>()->isPaused(); }, [this] {
         Shot("gamepad-paused");
         pad_->Hold(SDL_CONTROLLER_BUTTON_START, false);
       }},
      Tap("Start resumes", SDL_CONTROLLER_BUTTON_START, [] { return true; }),
      {"resumed", [this] { return !Find<GameUI>()->isPaused(); }, [this] {
         pad_->Hold(SDL_CONTROLLER_BUTTON_START, false);
         pad_->Stick(32767);
       }},
      {"steering again", [] { return Input::steer() > 0.9f; }, [this] { pad_->Unplug(); }},
      {"unplugged: nothing steers", [] { return Input::steer() == 0; }, [this] { pad_->Plug(); }},
      {"plugged in again", [] { return true; }, [this] { pad_->Stick(-32767); }},
      {"the new pad steers", [] { return Input::steer() < -0.9f; }, [this] { pad_->Stick(0); }},
  });
  EXPECT_EQ(failed, "");
}

}  // namespace
}  // namespace vt
