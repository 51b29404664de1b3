// The settings popup: the switches read and store the settings and tell the
// home music; the language buttons move the check mark and raise the language
// change; the volume test slider.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/AudioOffset.h"
#include "core/GameSetting.h"
#include "core/PrefsKey.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/SoundToolkit.h"
#include "platform/window/HeadlessWindow.h"
#include "platform/window/WindowRequests.h"
#include "services/SoundManager.h"
#include "ui/LanguageButton.h"
#include "ui/LocalizedText.h"
#include "ui/ManagerUI.h"
#include "ui/ScrollHint.h"
#include "ui/SettingUIPanel.h"
#include "ui/EffectsVolumeSlider.h"
#include "ui/UiBuild.h"
#include "ui/UiPrefabs.h"
#include "ui/UiScrollView.h"
#include "ui/UiRoot.h"
#include "ui/UiSlider.h"
#include "ui/UiWidgets.h"
#include "UiWorld.h"
#include "support/FakeVibrator.h"

namespace vt {
namespace {

class SettingsPanelTest : public testing::UiWorld {
 protected:
  void Open() {
    Build([&] {
      UiRoot* canvas = ui_prefabs::Canvas("Canvas");
      panel = ui_prefabs::Settings(canvas->gameObject(), localization.Languages());
      panel->localization = &localization;
      for (LanguageButton* b : panel->setLanguages) b->localization = &localization;
    });
    GameEventManager::ActiveBGSound.AddListener([this](bool on) { music.push_back(on); });
    langChanges = 0;
    GameEventManager::ChangeLanguageEvent.AddListener([this] { ++langChanges; });
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (GameObject* o : {panel->goOnSound, panel->goOffSound, panel->goOnVibrate, panel->goOffVibrate})
      if (o->activeSelf()) out.push_back(o->name);
    return out;
  }
  std::vector<std::string> Checked() const {
    std::vector<std::string> out;
    for (LanguageButton* b : panel->setLanguages)
      if (b->CheckMark()->activeSelf()) out.push_back(b->language);
    return out;
  }
  LanguageButton* Button(const std::string& language) const {
    for (LanguageButton* b : panel->setLanguages)
      if (b->language == language) return b;
    return nullptr;
  }

  Localization localization;
  FakeVibrator pad;  // a gamepad that can rumble is connected
  ScopedVibrator installed{&pad};
  SettingUIPanel* panel = nullptr;
  std::vector<bool> music;
  int langChanges = 0;
};

TEST_F(SettingsPanelTest, AFreshInstallShowsBothSwitchesOn) {
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"OnSound", "OnVibrate"}));
  EXPECT_EQ(Checked(), (std::vector<std::string>{"English"}));
  EXPECT_EQ(panel->setLanguages.size(), 17u);
}

TEST_F(SettingsPanelTest, StoredSettingsPickTheShownObjects) {
  GameSetting::SetIsMute(true);
  GameSetting::SetIsVibrate(false);
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"OffSound", "OffVibrate"}));
}

TEST_F(SettingsPanelTest, SwitchClicksStoreTheSettingAndTellTheMusic) {
  Open();
  struct Step {
    const char* click;
    std::vector<std::string> shown;
    bool muted, vibrate;
    std::vector<bool> music;
  };
  const Step steps[] = {
      {"OnSound", {"OffSound", "OnVibrate"}, true, true, {false}},
      {"OffSound", {"OnSound", "OnVibrate"}, false, true, {false, true}},
      {"OnVibrate", {"OnSound", "OffVibrate"}, false, false, {false, true}},
      {"OffVibrate", {"OnSound", "OnVibrate"}, false, true, {false, true}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.click);
    Tick(30);  // popped in, laid out
    TapOn(GameObject::Find(s.click));
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(GameSetting::isMute(), s.muted);
    EXPECT_EQ(GameSetting::isVibrate(), s.vibrate);
    EXPECT_EQ(music, s.music);
  }
}

TEST_F(SettingsPanelTest, LanguageButtonsMoveTheMarkAndRedrawTexts) {
  localization.SetSceneText("settings.music", "English", "Music");
  localization.SetSceneText("settings.music", "German", "Musik");
  Open();
  UiText* label = nullptr;
  Build([&] {
    label = ui_build::Label("Label", GameObject::Find("Canvas"), "", 20, {});
    auto* lt = label->gameObject()->AddComponent<LocalizedText>("settings.music");
    lt->localization = &localization;
  });
  EXPECT_EQ(label->text, "Music");
  Tick(30);
  TapOn(Button("German")->gameObject());
  EXPECT_EQ(localization.CurrentLanguage(), "German");
  EXPECT_EQ(Checked(), (std::vector<std::string>{"German"}));
  EXPECT_EQ(langChanges, 1);
  EXPECT_EQ(label->text, "Musik");
  TapOn(Button("German")->gameObject());
  EXPECT_EQ(langChanges, 1) << "no change, no event";
  // A language set elsewhere shows when the panel opens again.
  panel->gameObject()->SetActive(false);
  localization.SetCurrentLanguage("Korean");
  panel->gameObject()->SetActive(true);
  EXPECT_EQ(Checked(), (std::vector<std::string>{"Korean"}));
}

TEST_F(SettingsPanelTest, RateUsOpensTheRatePopup) {
  Open();
  ManagerUI* manager = nullptr;
  PanelCore* rate = nullptr;
  Build([&] {
    GameObject* home = GameObject::Create("Home");
    manager = home->AddComponent<ManagerUI>();
    GameObject* r = GameObject::Create("RateUIPnl", home);
    r->SetActive(false);
    rate = r->AddComponent<PanelCore>();
    manager->Panels.push_back(rate);
  });
  Tick(30);
  TapOn(GameObject::Find("BtnRate"));
  EXPECT_EQ(manager->currPopup, rate);
  EXPECT_TRUE(rate->gameObject()->activeSelf());
}

class VolumeSliderTest : public testing::UiWorld {};

TEST_F(VolumeSliderTest, WritesItsValueAndSetsTheEnvironmentVolume) {
  SoundToolkit toolkit(nullptr);
  EffectsVolumeSlider* volume = nullptr;
  Build([&] {
    GameObject::Create("Sound")->AddComponent<SoundManager>(toolkit);
    UiRoot* canvas = ui_prefabs::Canvas("Canvas");
    GameObject* obj = ui_build::Node("Volume", canvas->gameObject())->gameObject();
    volume = obj->AddComponent<EffectsVolumeSlider>();
    volume->sliderVolume = obj->AddComponent<UiSlider>();
    volume->tmp = ui_build::Label("Value", obj, "", 20, {});
  });
  for (float v : {0.25f, 0.5f, 1.0f, 0.1f}) {
    volume->sliderVolume->SetValue(v);
    EXPECT_FLOAT_EQ(toolkit.GetCategoryVolume("Environment"), v);
  }
  volume->sliderVolume->SetValue(0.25f);
  EXPECT_EQ(volume->tmp->text, "0.25");
  volume->sliderVolume->SetValue(0.1f);
  EXPECT_EQ(volume->tmp->text, "0.1");
  volume->sliderVolume->SetValue(1.0f);
  EXPECT_EQ(volume->tmp->text, "1");
  volume->gameObject()->SetActive(false);
  volume->gameObject()->SetActive(true);
  EXPECT_EQ(volume->sliderVolume->onValueChanged.listenerCount(), 1u);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST_F(SettingsPanelTest, TheVibrationSwitchShowsOnlyWhileAGamepadCanRumble) {
  pad.connected = false;
  Open();
  EXPECT_FALSE(panel->goRowVibrate->activeSelf());
  // Pads plugged in and pulled out while the popup stays open; the row
  // follows on the next frame.
  struct Step {
    const char* what;
    bool connected, hasMotors, shown;
  };
  const Step steps[] = {
      {"a pad without motors", true, false, false},
      {"a pad that rumbles", true, true, true},
      {"pulled out", false, true, false},
      {"plugged in again", true, true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    pad.connected = step.connected;
    pad.hasMotors = step.hasMotors;
    Tick(1);
    EXPECT_EQ(panel->goRowVibrate->activeSelf(), step.shown);
  }
  // No gamepads at all (no window, or the controller system did not start):
  // nothing to ask, no row.
  {
    ScopedVibrator none(nullptr);
    Tick(1);
    EXPECT_FALSE(panel->goRowVibrate->activeSelf());
  }
  Tick(1);
  EXPECT_TRUE(panel->goRowVibrate->activeSelf());
}

TEST_F(SettingsPanelTest, LevelsOffsetAndWindowAreStoredAndShownWhenOpenedAgain) {
  Open();
  std::vector<float> mixed;
  panel->applyMusicVolume = [&](float v) { mixed.push_back(v); };
  EXPECT_EQ(panel->txtMusicVolume->text, "100%");
  EXPECT_EQ(panel->txtOffset->text, "0 ms");
  panel->sliderMusic->SetValue(0.3f);
  panel->sliderEffects->SetValue(0.6f);
  Tick(30);
  TapOn(GameObject::Find("OffsetMore"));
  TapOn(GameObject::Find("OffsetMore"));
  TapOn(GameObject::Find("OffsetLess"));
  TapOn(panel->goOffFullscreen);  // fullscreen was off: the shown OFF turns it on
  const std::size_t before = panel->windowSizeIndex();
  TapOn(GameObject::Find("BtnWindowSize"));
  EXPECT_EQ(mixed, (std::vector<float>{0.3f}));
  EXPECT_FLOAT_EQ(GameSetting::MusicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(GameSetting::EffectsVolume(), 0.6f);
  EXPECT_EQ(AudioOffsetMs(), 5);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FULLSCREEN, 0), 1);
  const auto size = SettingUIPanel::WindowSizes()[(before + 1) % SettingUIPanel::WindowSizes().size()];
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::WINDOW_WIDTH, 0), size.first);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::WINDOW_HEIGHT, 0), size.second);
  // The window takes the shape between frames.
  HeadlessWindow window(1280, 720);
  WindowRequests::Apply(window);
  EXPECT_TRUE(window.IsFullscreen());
  EXPECT_EQ(window.SizeInPoints().x, static_cast<float>(size.first));

  // A new popup (the next start) reads it all back.
  GameObject::Destroy(GameObject::Find("Canvas"));
  Tick();
  Open();
  EXPECT_EQ(panel->txtMusicVolume->text, "30%");
  EXPECT_EQ(panel->txtEffectsVolume->text, "60%");
  EXPECT_FLOAT_EQ(panel->sliderMusic->value(), 0.3f);
  EXPECT_EQ(panel->txtOffset->text, "+5 ms");
  EXPECT_TRUE(panel->goOnFullscreen->activeSelf());
  EXPECT_EQ(panel->windowSizeIndex(), (before + 1) % SettingUIPanel::WindowSizes().size());
  WindowRequests::Reset();
}

// A size chosen while fullscreen waits for the window (F11 leaves fullscreen
// behind the popup's back); a desktop with little room offers only what fits.
TEST_F(SettingsPanelTest, TheWindowSizeWaitsOutFullscreenAndFitsTheDesktop) {
  HeadlessWindow window(1280, 720);
  window.SetDesktopSize(1280, 720);
  window.SetFullscreen(true);
  WindowRequests::Apply(window);
  Open();
  const std::vector<std::size_t> offered = panel->OfferedWindowSizes();
  ASSERT_FALSE(offered.empty());
  for (std::size_t i : offered) {
    EXPECT_LE(SettingUIPanel::WindowSizes()[i].first, 1280);
    EXPECT_LE(SettingUIPanel::WindowSizes()[i].second, 720);
  }
  panel->StepWindowSize(-1);
  const auto chosen = SettingUIPanel::WindowSizes()[panel->windowSizeIndex()];
  WindowRequests::Apply(window);
  EXPECT_TRUE(window.IsFullscreen());
  window.SetFullscreen(false);  // F11
  WindowRequests::Apply(window);
  EXPECT_EQ(window.SizeInPoints().x, static_cast<float>(chosen.first));
  EXPECT_EQ(window.SizeInPoints().y, static_cast<float>(chosen.second));
  Tick();
  EXPECT_TRUE(panel->goOffFullscreen->activeSelf()) << "the switch follows F11";
  EXPECT_FALSE(panel->goOnFullscreen->activeSelf());
  WindowRequests::Reset();
}

// The language list runs past its view: an arrow under it says so, and one
// over it once it has been scrolled down.
TEST_F(SettingsPanelTest, TheLanguageListShowsThatMoreFollows) {
  Open();
  Tick(2);
  auto* hint = GameObject::Find("Languages")->GetComponent<ScrollHint>();
  ASSERT_TRUE(hint);
  GameObject* more = hint->more;
  GameObject* earlier = hint->back;
  ASSERT_TRUE(more && earlier);
  EXPECT_TRUE(more->activeSelf());
  EXPECT_FALSE(earlier->activeSelf());
  GameObject::Find("Languages")->GetComponent<UiScrollView>()->SetNormalizedPosition({0, 0});
  Tick(2);
  const bool atEnd = !more->activeSelf();
  GameObject::Find("Languages")->GetComponent<UiScrollView>()->SetNormalizedPosition({0, 1});
  Tick(2);
  EXPECT_NE(atEnd, !more->activeSelf()) << "one end of the list hides the arrow under it";
  EXPECT_NE(more->activeSelf(), earlier->activeSelf());
}

TEST_F(SettingsPanelTest, TheKeysGoDownTheRowsAndStepTheChoices) {
  Open();
  Tick(30);
  UiRoot* canvas = GameObject::Find("Canvas")->GetComponent<UiRoot>();
  auto focused = [&] {
    auto* c = dynamic_cast<Component*>(canvas->focused());
    return c ? c->gameObject()->name : std::string();
  };
  const char* downTheRows[] = {"OnSound", "SliderMusic", "SliderEffects"};
  Key(Key::Down);
  for (const char* name : downTheRows) {
    EXPECT_EQ(focused(), name);
    if (std::string(name) != "SliderEffects") Key(Key::Down);
  }
  Key(Key::Left);  // the effects level steps down, the focus stays
  EXPECT_EQ(focused(), "SliderEffects");
  EXPECT_NEAR(GameSetting::EffectsVolume(), 0.95f, 1e-4);
  // Tab reaches every row, the languages, RATE US and last the close button.
  std::vector<std::string> order;
  for (int i = 0; i < 40 && focused() != "BtnClose"; ++i) {
    Key(Key::Tab);
    order.push_back(focused());
  }
  EXPECT_EQ(order.back(), "BtnClose");
  for (const char* name : {"OffsetLess", "OffsetMore", "BtnCalibrate", "OffFullscreen", "BtnWindowSize",
                           "OnVibrate", "LangEnglish", "BtnRate"})
    EXPECT_NE(std::find(order.begin(), order.end(), name), order.end()) << name;
  Key(Key::Enter);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "Enter on the close button closes the popup";
}

}  // namespace
}  // namespace vt
