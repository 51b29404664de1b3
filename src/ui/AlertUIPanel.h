#pragma once
// The modal alert box every screen uses for messages and confirmations. One
// live instance: the first to wake registers, a later one destroys its own
// object, and the alert then hides itself, so every scene starts with it off.
// Each show writes the message as "<color=" + color + ">" + content +
// "</color>" into both message lines, picks the icon layout and the buttons
// (OK and Cancel, or a lone OK), and replaces any stored callback. Each time
// it turns on, the box pops in from scale 0.2 to 1 (0.45 s, out-back, real
// time so it also pops over a frozen play). Enter answers OK, Escape answers
// Cancel when it is shown and OK otherwise.
#include <functional>
#include <string>

#include "data/ShopItemInfo.h"
#include "platform/engine/SingleInstance.h"
#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class UiButton;
class UiImage;
class UiText;

class AlertUIPanel : public PanelCore, public UiDialogKeys {
 public:
  using Action = std::function<void(bool)>;
  static constexpr const char* preColor = "<color=";
  static constexpr const char* preColor2 = ">";
  static constexpr const char* endColor = "</color>";

  ~AlertUIPanel() override;
  // Optional for its callers: a scene without one (the commands') gets the
  // message in the log instead.
  static AlertUIPanel* GetInstance();

  UiText* txtContent = nullptr;
  UiText* txtTitle = nullptr;
  UiText* txtContent2 = nullptr;
  UiButton* btnCancel = nullptr;
  UiButton* btnOK = nullptr;
  UiButton* btnOnlyOK = nullptr;
  UiImage* icon = nullptr;
  UiImage* icon1 = nullptr;
  UiImage* icon2 = nullptr;
  GameObject* PopItem = nullptr;
  Action action;

  void ShowText(const std::string& content, Action action, bool isCancel = false,
                const std::string& color = "white");
  void ShowText(const std::string& title, const std::string& content, Action action, bool isCancel,
                const std::string& color);
  void ShowAlertUnlock(const std::string& content, Action action, const SpriteRef& icon,
                       bool isCancel = false, const std::string& color = "white");
  void ShowAlertUnlock(const std::string& content, Action action, const SpriteRef& icon1,
                       const SpriteRef& icon2, bool isCancel = false, const std::string& color = "white");
  void OnClickOK();
  void OnClickCancel();

  void OnDialogSubmit() override { OnClickOK(); }
  void OnDialogCancel() override;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  enum class Layout { Plain, OnePicture, TwoPictures };
  void Show(Layout layout, const std::string& title, const std::string& content, Action action, bool isCancel,
            const std::string& color);
  static inline SingleInstance<AlertUIPanel> instance{"AlertUIPanel"};
};

}  // namespace vt
