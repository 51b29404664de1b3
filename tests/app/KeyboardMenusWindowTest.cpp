// Home by keyboard alone in the game's window: along the header to SETTINGS,
// the music volume down a step and fullscreen on, back out with Escape, and
// Escape on the title asks to quit; OK there closes the window.
#include <gtest/gtest.h>

#include <string>

#include "app/WindowScript.h"
#include "core/GameSetting.h"
#include "core/PrefsKey.h"
#include "platform/PlayerPrefs.h"
#include "ui/AlertUIPanel.h"
#include "ui/LayoutCheck.h"
#include "ui/UiRoot.h"

namespace vt {
namespace {

class KeyboardMenusWindowTest : public WindowScriptTest {
 protected:
  static std::string Focused() {
    for (UiRoot* root : UiRoot::ActiveRoots())
      if (auto* c = dynamic_cast<Component*>(root->focused())) return UiPath(*c->gameObject(), root->gameObject());
    return "";
  }
  static bool FocusedIs(const char* path) { return Focused() == path; }
};

TEST_F(KeyboardMenusWindowTest, SettingsVolumeAndFullscreenThenQuitWithEscape) {
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);  // a returning player: home, not the first song
  int homeFrames = 0;
  const std::string failed = Run({
      {"home's song list", [&] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl") && ++homeFrames > 60; },
       [] { PressKey(Key::Down); }},
      {"the genre bar", [] { return Focused().find("AutoSelectGenre") != std::string::npos; },
       [] { PressKey(Key::Up); }},
      {"SETTINGS in the header", [] { return FocusedIs("MusicInfoUI/Settings"); },
       [] {
         Shot("keys-header");
         PressKey(Key::Enter);
       },
       [] { PressKey(Key::Right); }},
      {"settings open on its first row", [] { return FocusedIs("SettingUIPnl/PopItem/RowMusic/OnSound"); },
       [] { PressKey(Key::Down); }},
      {"the music volume", [] { return FocusedIs("SettingUIPnl/PopItem/RowMusicVolume/SliderMusic"); },
       [] { PressKey(Key::Left); }},
      {"a step quieter", [] { return GameSetting::MusicVolume() < 0.99f; }, [] { PressKey(Key::Down); }},
      {"the fullscreen switch", [] { return Focused().find("RowFullscreen/OffFullscreen") != std::string::npos; },
       [] { PressKey(Key::Enter); }, [] { PressKey(Key::Down); }},
      {"fullscreen on", [] { return PlayerPrefs::GetInt(PrefsKey::FULLSCREEN, 0) == 1; },
       [] {
         Shot("keys-settings");
         PressKey(Key::Escape);
       }},
      {"settings closed, the focus back on SETTINGS",
       [] { return !GameObject::Find("SettingUIPnl") && FocusedIs("MusicInfoUI/Settings"); },
       [] { PressKey(Key::Escape); }},
      {"the title", [this] { return PanelShown("MainUI"); }, [] { PressKey(Key::Escape); }},
      {"the quit question on CANCEL",
       [] {
         AlertUIPanel* alert = AlertUIPanel::GetInstance();
         return alert && alert->gameObject()->activeInHierarchy() && FocusedIs("AlertUIPanel/PopItem/BtnCancel");
       },
       [] {
         Shot("keys-quit");
         PressKey(Key::Right);
       }},
      {"OK", [] { return FocusedIs("AlertUIPanel/PopItem/BtnOK"); }, [] { PressKey(Key::Enter); }},
      {"the window closing", [] { return Input::quitRequested(); }, [] {}},
  });
  EXPECT_EQ(failed, "");
  EXPECT_NEAR(PlayerPrefs::GetFloat(PrefsKey::MUSIC_VOLUME, 1), 0.95f, 1e-4);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FULLSCREEN, 0), 1);
}

}  // namespace
}  // namespace vt
