#pragma once
// The logic of the name-entry popup ("InsertNamePanel"). Saving refuses only
// the empty text (blanks are a name), stores the name, raises
// PlayerChangedName and uses up the one rename. The popup stays open; its own
// close button closes it.
#include "platform/engine/Component.h"

namespace vt {

class UiTextInput;

class InsertNameUI : public Component {
 public:
  UiTextInput* txtName = nullptr;
  void OnClickSave();
};

}  // namespace vt
