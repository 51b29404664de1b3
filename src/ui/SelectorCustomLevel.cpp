#include "ui/SelectorCustomLevel.h"

#include "core/GameManager.h"
#include "music/ImportFlow.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void SelectorCustomLevel::Init(std::function<void()> newAction, const std::string& title) {
  action = std::move(newAction);
  gameObject()->SetActive(true);
  if (tmpTitle) tmpTitle->text = title;
}

void SelectorCustomLevel::OnClickCustomLevel(int level) {
  if (GameManager* gm = GameManager::GetInstance())
    gm->CustomLevel = ImportFlow::CustomLevelOfButton(level);
  else
    LogWarning("No game manager to keep the chosen difficulty");
  // The action may open a scene that destroys this picker: take it first.
  std::function<void()> run = std::move(action);
  action = nullptr;
  gameObject()->SetActive(false);
  if (run) run();
}

}  // namespace vt
