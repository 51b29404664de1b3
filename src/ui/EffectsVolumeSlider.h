#pragma once
// The effects volume slider of the settings: each change writes the value as text ("0.25") and
// sets the sound category "Environment" to it.
#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"

namespace vt {

class UiSlider;
class UiText;

class EffectsVolumeSlider : public Component {
 public:
  UiSlider* sliderVolume = nullptr;
  UiText* tmp = nullptr;

  void OnValueChanged(float v);
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::size_t listener_ = 0;
  ObjectHandle sliderLife_;
};

}  // namespace vt
