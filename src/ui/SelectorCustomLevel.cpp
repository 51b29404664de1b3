#include "ui/SelectorCustomLevel.h"

#include "music/ImportFlow.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void SelectorCustomLevel::Init(std::function<void(CustomLevel)> newAction, const std::string& title) {
  action = std::move(newAction);
  gameObject()->SetActive(true);
  if (tmpTitle) tmpTitle->text = title;
}

void SelectorCustomLevel::OnClickCustomLevel(int level) {
  // The action may open a scene that destroys this picker: take it first.
  lastLevel = level;
  std::function<void(CustomLevel)> run = std::move(action);
  action = nullptr;
  gameObject()->SetActive(false);
  if (run) run(ImportFlow::CustomLevelOfButton(level));
}

void SelectorCustomLevel::OnDialogCancel() {
  action = nullptr;
  gameObject()->SetActive(false);
}

}  // namespace vt
