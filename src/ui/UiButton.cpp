#include "ui/UiButton.h"

#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

UiButton::State UiButton::state() const {
  if (!interactable) return State::Disabled;
  if (pressed_ && hovered_) return State::Pressed;
  if (hovered_ || focused) return State::Highlighted;
  return State::Normal;
}

void UiButton::Click() {
  if (!clickSound.empty())
    if (SoundManager* sound = SoundManager::GetInstance()) sound->OnPlaySound(clickSound);
  onClick.Invoke();
}

void UiButton::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<UiImage>();
  ApplyLook();
}

void UiButton::Update() { ApplyLook(); }

void UiButton::OnDisable() {
  pressed_ = hovered_ = false;
  ApplyLook();
}

void UiButton::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  pressed_ = true;
  if (clickOn == ClickOn::Press) Click();
}

void UiButton::OnPointerClick(const PointerEvent&) {
  if (interactable && clickOn == ClickOn::Release) Click();
}

bool UiButton::CanFocus() const { return interactable && isActiveAndEnabled(); }

bool UiButton::OnSubmitKey() {
  if (!interactable) return false;
  Click();
  return true;
}

void UiButton::ApplyLook() {
  if (!targetGraphic) return;
  switch (state()) {
    case State::Normal: targetGraphic->tint = normalColor; break;
    case State::Highlighted: targetGraphic->tint = highlightedColor; break;
    case State::Pressed: targetGraphic->tint = pressedColor; break;
    case State::Disabled: targetGraphic->tint = disabledColor; break;
  }
}

}  // namespace vt
