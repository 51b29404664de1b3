#pragma once
// An icon button of a ButtonGroup: a click raises onClick, then the group's
// SelectEvent with this button's object name; every button of the group then
// shows textureActive when it is the selected one and texture otherwise. A
// button without a group only raises onClick. The group handler is registered
// on the first enable and removed when the button is destroyed, so a group
// never calls a button that is gone.
#include <cstddef>

#include "data/ShopItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"
#include "ui/UiElement.h"
#include "ui/UiEvent.h"

namespace vt {

class ButtonGroup;
class GameObject;
class UiImage;

class MyButton : public Component, public UiPointerHandler {
 public:
  GameObject* myGroup = nullptr;
  UiEvent<> onClick;
  SpriteRef texture;
  SpriteRef textureActive;
  UiImage* riIcon = nullptr;
  ButtonGroup* btnGroup = nullptr;
  bool isActive = false;

  void OnPointerClick(const PointerEvent&) override;
  void OnSelect(const std::string& selected);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowIcon();
  std::size_t listener_ = 0;
  ObjectHandle groupLife_;
};

}  // namespace vt
