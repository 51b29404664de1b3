#include "ui/PauseUI.h"

#include <cmath>
#include <cstdio>

#include "core/GameEventManager.h"
#include "core/GameSetting.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "ui/UiButton.h"
#include "ui/UiSlider.h"
#include "ui/UiWidgets.h"

namespace vt {

std::string PauseUI::FormatSensitive(float value) {
  // Round on the decimal the player sees, not on the float's binary value
  // (1.25f is exact, 1.26f a hair below): tenths away from zero.
  const double tenths = std::round(static_cast<double>(value) * 10.0 + (value >= 0 ? 1e-6 : -1e-6));
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
  return text;
}

void PauseUI::OnEnable() {
  if (!nextSongRegistered_) {
    GameEventManager::ClickNextSong.AddListener(this, &PauseUI::OnClickNextSong);
    nextSongRegistered_ = true;
  }
  Init();
  if (slider) sliderHandler_ = slider->onValueChanged.AddListener([this](float v) { OnDragSlider(v); });
}

void PauseUI::OnDisable() {
  if (slider && sliderHandler_) slider->onValueChanged.RemoveListener(sliderHandler_);
  sliderHandler_ = 0;
}

void PauseUI::Init() {
  const float sensitive = GameSetting::ValueSensitive();
  if (slider) slider->SetValueWithoutNotify(sensitive);
  if (txtSensitiveValue) txtSensitiveValue->text = FormatSensitive(sensitive);
  ShowSwitches();
}

void PauseUI::ShowSwitches() {
  GameManager* gm = RequireInstance<GameManager>("the pause panel needs the game manager");
  const bool match = gm && (gm->gameType == ModePlay::PvP || gm->gameType == ModePlay::Champion);
  if (btnReplay) btnReplay->interactable = !match;
  const bool slash = GameSetting::ActiveSoundSlash();
  if (goFXOff) goFXOff->SetActive(slash);
  if (goFXOn) goFXOn->SetActive(!slash);
  const bool hiFx = GameSetting::ActiveHighEffect();
  if (goEffectOff) goEffectOff->SetActive(hiFx);
  if (goEffectOn) goEffectOn->SetActive(!hiFx);
}

void PauseUI::OnDragSlider(float value) {
  if (txtSensitiveValue) txtSensitiveValue->text = FormatSensitive(value);
}

// A switch shows its new look only: the slider keeps the value the player
// moved it to, which is stored when the panel closes.
void PauseUI::OnSwitchFXSlice() {
  GameSetting::SetActiveSoundSlash(!GameSetting::ActiveSoundSlash());
  ShowSwitches();
}

void PauseUI::OnSwitchHiFX() {
  GameSetting::SetActiveHighEffect(!GameSetting::ActiveHighEffect());
  if (!GameSetting::ActiveHighEffect()) GameEventManager::OffEffectEvent.Invoke();
  ShowSwitches();
}

void PauseUI::OnClickNextSong() {
  if (pnlButtons) pnlButtons->SetActive(false);
}

}  // namespace vt
