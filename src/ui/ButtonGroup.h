#pragma once
// A group of icon buttons of which exactly one is highlighted: a click on one
// raises SelectEvent with the clicked button's object name.
#include <string>

#include "platform/engine/Component.h"
#include "ui/UiEvent.h"

namespace vt {

class ButtonGroup : public Component {
 public:
  UiEvent<const std::string&> SelectEvent;
};

}  // namespace vt
