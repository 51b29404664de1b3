/*
 * Each button both raises and hears its group's SelectEvent: a click sends the object name, and
 * OnSelect compares it with the button's own name, so names must differ within a group.
 */
#include "ui/MyButton.h"

#include "platform/engine/GameObject.h"
#include "ui/ButtonGroup.h"
#include "ui/UiWidgets.h"

namespace vt {

void MyButton::OnEnable() {
  btnGroup = myGroup ? myGroup->GetComponent<ButtonGroup>() : nullptr;
  // An id of 0 means not registered, which keeps a second enable from adding a second handler.
  if (btnGroup && listener_ == 0) {
    listener_ = btnGroup->SelectEvent.AddListener([this](const std::string& name) { OnSelect(name); });
    groupLife_ = myGroup->handle();
  }
  if (isActive && riIcon) riIcon->sprite = textureActive;
}

void MyButton::OnDestroy() {
  // The group may be destroyed first, which would leave btnGroup dangling; the handle tells.
  if (btnGroup && groupLife_.IsAlive() && listener_ != 0) btnGroup->SelectEvent.RemoveListener(listener_);
  listener_ = 0;
}

void MyButton::OnPointerClick(const PointerEvent&) {
  onClick.Invoke();
  if (btnGroup && groupLife_.IsAlive()) btnGroup->SelectEvent.Invoke(gameObject()->name);
}

void MyButton::OnSelect(const std::string& selected) {
  isActive = gameObject()->name == selected;
  ShowIcon();
}

void MyButton::ShowIcon() {
  if (riIcon) riIcon->sprite = isActive ? textureActive : texture;
}

}  // namespace vt
