/*
 * Turns pointer positions and arrow keys into a value, which SetValue limits, shows on the fill
 * and handle, and reports to listeners.
 */
#include "ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiWidgets.h"

namespace vt {

float UiSlider::Clamp(float v) const {
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

void UiSlider::SetValue(float v) {
  v = Clamp(v);
  // Compared after clamping, so dragging on past an end stays silent.
  if (v == value_) return;
  value_ = v;
  ApplyLook();
  onValueChanged.Invoke(value_);
}

void UiSlider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  ApplyLook();
}

float UiSlider::normalizedValue() const {
  return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void UiSlider::FromPointer(const PointerEvent& e) {
  if (!interactable) return;
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt || rt->rect.w <= 0) return;
  const float t = std::clamp((e.position.x - rt->rect.x) / rt->rect.w, 0.0f, 1.0f);
  // Works for a reversed range too: from 10 to 0, a quarter along gives 7.5.
  SetValue(minValue + (maxValue - minValue) * t);
}

bool UiSlider::OnMoveKey(int dx, int) {
  if (dx == 0 || !interactable) return false;
  float step = std::fabs(maxValue - minValue) * keyStep;
  // At least 1, or rounding would undo the step: a range of 4 at 0.05 gives 0.2.
  if (wholeNumbers) step = std::max(1.0f, std::round(step));
  // The sign makes Right head for maxValue even when it is the smaller limit.
  SetValue(value_ + (maxValue >= minValue ? step : -step) * static_cast<float>(dx));
  // The key counts as used even at an end of the range.
  return true;
}

void UiSlider::ApplyLook() {
  const float t = normalizedValue();
  if (fillImage) {
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillAmount = t;
  }
  if (handle) {
    handle->anchorMin = {t, 0.5f};
    handle->anchorMax = {t, 0.5f};
  }
}

}  // namespace vt
