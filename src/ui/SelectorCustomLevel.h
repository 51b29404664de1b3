#pragma once
// The difficulty picker of an own song: Init keeps the action to run, shows
// the picker and its song title; OnClickCustomLevel hides the picker and runs
// the action with the chosen level (2 Normal, 3 Hard, 4 Legend, anything
// else Easy), which goes into the play's request. Escape closes it without a
// choice, as its close button does; Enter with no button focused plays the
// level chosen last (Easy at first).
#include <functional>
#include <string>

#include "core/ModePlay.h"
#include "platform/engine/Component.h"
#include "ui/UiElement.h"

namespace vt {

class UiText;

class SelectorCustomLevel : public Component, public UiDialogKeys {
 public:
  std::function<void(CustomLevel)> action;
  UiText* tmpTitle = nullptr;

  void Init(std::function<void(CustomLevel)> newAction, const std::string& title);
  void OnClickCustomLevel(int level);

  int lastLevel = 1;
  void OnDialogSubmit() override { OnClickCustomLevel(lastLevel); }
  void OnDialogCancel() override;
};

}  // namespace vt
