#pragma once
// The tutorial dialogue box: a message with OK, or OK and Cancel, and a skip
// that ends the tutorial for good (the first-login flag is cleared) and takes
// the player to the home screen. The first to wake registers when no live one
// is (a second is kept, only not registered); it starts hidden.
#include <functional>
#include <string>

#include "platform/engine/SingleInstance.h"
#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class UiButton;
class UiText;

class ConverseUIPanel : public PanelCore, public UiDialogKeys {
 public:
  using Action = std::function<void(bool)>;
  ~ConverseUIPanel() override;
  static ConverseUIPanel* GetInstance();

  UiText* txtContent = nullptr;
  UiButton* btnCancel = nullptr;
  UiButton* btnOK = nullptr;
  UiButton* btnOnlyOK = nullptr;
  Action action;

  void ShowText(const std::string& content, Action action, bool isCancel);
  void OnClickOK();
  void OnClickCancel();
  void OnClickSkipTutorial();

  void OnDialogSubmit() override { OnClickOK(); }
  void OnDialogCancel() override;

  void Awake() override;
  void OnDestroy() override;

 private:
  void NavigateToMainUI();
  static inline SingleInstance<ConverseUIPanel> instance{"ConverseUIPanel"};
};

}  // namespace vt
