#pragma once
// The difficulty picker of an own song: Init keeps the action to run, shows
// the picker and its song title; OnClickCustomLevel hides the picker and runs
// the action with the chosen level (2 Normal, 3 Hard, 4 Legend, anything
// else Easy), which goes into the play's request.
#include <functional>
#include <string>

#include "core/ModePlay.h"
#include "platform/engine/Component.h"

namespace vt {

class UiText;

class SelectorCustomLevel : public Component {
 public:
  std::function<void(CustomLevel)> action;
  UiText* tmpTitle = nullptr;

  void Init(std::function<void(CustomLevel)> newAction, const std::string& title);
  void OnClickCustomLevel(int level);
};

}  // namespace vt
