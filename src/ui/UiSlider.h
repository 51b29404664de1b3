#pragma once
// A horizontal slider: a value between minValue and maxValue set by pressing
// or dragging along the object's rect. onValueChanged fires on every change of
// the value (not when it stays the same), from the pointer and from SetValue.
// The fill image shows the value as its fill amount; the handle rides along.
// Focused from the keyboard, Left and Right step it.
#include "platform/engine/Component.h"
#include "ui/UiElement.h"
#include "ui/UiEvent.h"

namespace vt {

class RectTransform;
class UiImage;

class UiSlider : public Component, public UiPointerHandler, public UiSelectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  UiEvent<float> onValueChanged;
  UiImage* fillImage = nullptr;         // horizontal fill
  RectTransform* handle = nullptr;      // anchored along x by the value

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;

  void LateUpdate() override { ApplyLook(); }

  // Focused, Left and Right step the value by keyStep of its range (a whole
  // number at least for whole-number sliders).
  float keyStep = 0.05f;
  bool CanFocus() const override { return interactable && isActiveAndEnabled(); }
  bool OnMoveKey(int dx, int dy) override;

  bool IsDragHandler() const override { return true; }
  bool WantsDragAtOnce() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override { FromPointer(e); }
  void OnDrag(const PointerEvent& e) override { FromPointer(e); }

 private:
  float Clamp(float v) const;
  void FromPointer(const PointerEvent& e);
  void ApplyLook();
  float value_ = 0;
};

}  // namespace vt
