#pragma once
// The settings popup ("SettingUIPnl"): language buttons with check marks, the
// music switch, the vibration switch and the way to the rate-us prompt. Each
// switch shows its "on" object while the feature is on and its "off" object
// otherwise; clicking the shown object turns the feature the other way. The
// music switch stores the mute setting and raises ActiveBGSound (true: music
// on) for the home screen's background music. The check marks follow the
// current language on start, on every enable and on ChangeLanguageEvent.
#include <vector>

#include "ui/PanelCore.h"

namespace vt {

class GameObject;
class LanguageButton;
class Localization;

class SettingUIPanel : public PanelCore {
 public:
  std::vector<LanguageButton*> setLanguages;
  GameObject* goOnSound = nullptr;
  GameObject* goOffSound = nullptr;
  GameObject* goOnVibrate = nullptr;
  GameObject* goOffVibrate = nullptr;
  Localization* localization = nullptr;  // null: Localization::GetInstance()

  void RateUs();
  void ClickButtonOnSound();
  void ClickButtonOffSound();
  void ClickOnVibrate();
  void ClickOffVibrate();
  void UpdateLanguageMarks();

  void Start() override;
  void OnEnable() override;
};

}  // namespace vt
