#pragma once
// The pause panel: the steering-sensitivity slider (its value shown with one
// decimal; stored only when the panel closes, through the shooting
// controller's OnCloseSettingSensitive), the slash-sound and high-effects
// switches (each stored at once), and the replay button, which is not offered
// in the match modes. ClickNextSong hides the button row.
#include <cstddef>
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class GameObject;
class UiButton;
class UiSlider;
class UiText;

class PauseUI : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void OnSwitchFXSlice();
  void OnSwitchHiFX();
  void OnDragSlider(float value);

  // "F1": one decimal, halves away from zero as a player reads them (1.25 → 1.3).
  static std::string FormatSensitive(float value);

  GameObject* goFXOn = nullptr;
  GameObject* goFXOff = nullptr;
  GameObject* goEffectOn = nullptr;
  GameObject* goEffectOff = nullptr;
  UiButton* btnReplay = nullptr;
  GameObject* pnlButtons = nullptr;
  UiText* txtSensitiveValue = nullptr;
  UiSlider* slider = nullptr;

 private:
  void OnClickNextSong();
  void ShowSwitches();
  bool nextSongRegistered_ = false;
  std::size_t sliderHandler_ = 0;
};

}  // namespace vt
