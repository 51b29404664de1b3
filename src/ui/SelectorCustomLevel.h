#pragma once
// The difficulty picker of an own song: Init keeps the action to run, shows
// the picker and its song title; OnClickCustomLevel sets the game manager's
// CustomLevel (2 Normal, 3 Hard, 4 Legend, anything else Easy), runs the
// action and hides the picker. Without a game manager the level is logged as
// lost and the action still runs.
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class UiText;

class SelectorCustomLevel : public Component {
 public:
  std::function<void()> action;
  UiText* tmpTitle = nullptr;

  void Init(std::function<void()> newAction, const std::string& title);
  void OnClickCustomLevel(int level);
};

}  // namespace vt
