#pragma once
// The logic of the name-entry popup ("InsertNamePanel"). Saving cleans the
// typed text (CleanPlayerName): a text with nothing left is refused with an
// alert; otherwise the clean name is stored, the one rename is used up,
// PlayerChangedName is raised and the popup closes. It opens empty with the
// field focused; Enter saves, Escape closes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "ui/UiElement.h"

namespace vt {

class UiTextInput;

// The longest name, in characters (code points), not bytes.
inline constexpr std::size_t kMaxPlayerNameChars = 16;

// The name as stored: control characters dropped, blanks (spaces, tabs,
// no-break and ideographic spaces) trimmed from both ends, then cut to
// kMaxPlayerNameChars characters on a character boundary (and trimmed again).
// None when nothing is left.
std::optional<std::string> CleanPlayerName(std::string_view typed);

class InsertNameUI : public Component, public UiDialogKeys {
 public:
  UiTextInput* txtName = nullptr;
  void OnClickSave();
  void OnEnable() override;

  void OnDialogSubmit() override { OnClickSave(); }
  void OnDialogCancel() override;
};

}  // namespace vt
