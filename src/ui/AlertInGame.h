#pragma once
// The in-game alert box, and the same box with an icon. ShowText switches the
// alert's object on with OK and Cancel (isCancel) or a single OK, places the
// box at its lower mark (isBottom) or where it was authored, and remembers
// the answer's callback: OK answers true, Cancel false, each hiding the alert
// first. A missing callback is simply not called.
#include <functional>
#include <string>

#include "data/ShopItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vt {

class GameObject;
class RectTransform;
class UiImage;
class UiText;

class AlertInGame : public Component {
 public:
  void Awake() override;

  void ShowText(const std::string& content, std::function<void(bool)> action, bool isCancel, bool isBottom);
  void OnClickOk();
  void OnClickCancel();
  bool isShown() const;

  UiText* txtContent = nullptr;
  GameObject* btnCancel = nullptr;
  GameObject* btnOk = nullptr;
  GameObject* btnSingleOk = nullptr;
  RectTransform* tfPanel = nullptr;
  RectTransform* tfBottom = nullptr;
  std::function<void(bool)> action;
  Vec2 originPos;

 private:
  void Answer(bool ok);
};

class AlertIconInGame : public AlertInGame {
 public:
  void ShowIconAlert(const SpriteRef& icon, const std::string& content, std::function<void(bool)> action,
                     bool isCancel);

  UiImage* imgIcon = nullptr;
};

}  // namespace vt
