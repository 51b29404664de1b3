#include "ui/SettingUIPanel.h"

#include "core/GameEventManager.h"
#include "core/GameSetting.h"
#include "platform/Localization.h"
#include "platform/engine/GameObject.h"
#include "ui/LanguageButton.h"
#include "ui/ManagerUI.h"

namespace vt {
namespace {
void SetOn(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void SettingUIPanel::Start() {
  GameEventManager::ChangeLanguageEvent.AddListener(this, &SettingUIPanel::UpdateLanguageMarks);
  const bool muted = GameSetting::isMute();
  SetOn(goOffSound, muted);
  SetOn(goOnSound, !muted);
  const bool vibrate = GameSetting::isVibrate();
  SetOn(goOffVibrate, !vibrate);
  SetOn(goOnVibrate, vibrate);
  UpdateLanguageMarks();
}

void SettingUIPanel::OnEnable() { UpdateLanguageMarks(); }

void SettingUIPanel::UpdateLanguageMarks() {
  const std::string& current = (localization ? *localization : Localization::GetInstance()).CurrentLanguage();
  for (LanguageButton* b : setLanguages)
    if (b)
      if (GameObject* mark = b->CheckMark()) mark->SetActive(b->language == current);
}

void SettingUIPanel::RateUs() {
  if (ManagerUI* manager = ManagerUI::GetInstance()) manager->PushPopupPanel("RateUIPnl");
}

void SettingUIPanel::ClickButtonOnSound() {
  GameSetting::SetIsMute(true);
  SetOn(goOffSound, true);
  SetOn(goOnSound, false);
  GameEventManager::ActiveBGSound.Invoke(false);
}

void SettingUIPanel::ClickButtonOffSound() {
  GameSetting::SetIsMute(false);
  SetOn(goOffSound, false);
  SetOn(goOnSound, true);
  GameEventManager::ActiveBGSound.Invoke(true);
}

void SettingUIPanel::ClickOnVibrate() {
  GameSetting::SetIsVibrate(false);
  SetOn(goOffVibrate, true);
  SetOn(goOnVibrate, false);
}

void SettingUIPanel::ClickOffVibrate() {
  GameSetting::SetIsVibrate(true);
  SetOn(goOffVibrate, false);
  SetOn(goOnVibrate, true);
}

}  // namespace vt
