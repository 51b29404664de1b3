#include "ui/EffectsVolumeSlider.h"

#include <charconv>

#include "platform/engine/GameObject.h"
#include "services/SoundManager.h"
#include "ui/UiSlider.h"
#include "ui/UiWidgets.h"

namespace vt {

void EffectsVolumeSlider::OnEnable() {
  // Registered once: a handler per enable would run the change once per enable.
  if (sliderVolume && listener_ == 0) {
    listener_ = sliderVolume->onValueChanged.AddListener([this](float v) { OnValueChanged(v); });
    sliderLife_ = sliderVolume->gameObject()->handle();
  }
}

void EffectsVolumeSlider::OnDestroy() {
  if (sliderLife_.IsAlive() && listener_ != 0) sliderVolume->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

void EffectsVolumeSlider::OnValueChanged(float v) {
  // The shortest text that reads back as the same float, in the invariant format.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  if (tmp) tmp->text.assign(buf, res.ptr);
  if (SoundManager* sound = SoundManager::GetInstance()) sound->SetCategoryVolume("Environment", v);
}

}  // namespace vt
