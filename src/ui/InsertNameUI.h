#pragma once
// The logic of the name-entry popup ("InsertNamePanel"). Saving cleans the
// typed text (CleanPlayerName): a text with nothing left is refused with an
// alert; otherwise the clean name is stored, the one rename is used up,
// PlayerChangedName is raised and the popup closes. It opens empty with the
// field focused; Enter saves, Escape closes.
// The first start asks for a name the same way (AskFirstName). There a
// blank answer, Escape, LATER or the close button keep the default name, a
// saved name leaves the one rename open (choosing a first name is not a
// change), and the question is answered for good either way; then the flow
// goes on.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "ui/UiElement.h"

namespace vt {

class DictionaryText;
class UiTextInput;

// The longest name, in characters (code points), not bytes.
inline constexpr std::size_t kMaxPlayerNameChars = 16;

// The name as stored: control characters dropped, blanks (spaces, tabs,
// no-break and ideographic spaces) trimmed from both ends, then cut to
// kMaxPlayerNameChars characters on a character boundary (and trimmed again).
// None when nothing is left.
std::optional<std::string> CleanPlayerName(std::string_view typed);

// The first start's name question: queued at the first start unless a name
// is stored already, pending until answered (stored, so a skip that reloads
// home still asks).
void QueueFirstNameQuestion();
bool FirstNameQuestionPending();

class InsertNameUI : public Component, public UiDialogKeys {
 public:
  static constexpr const char* PANEL_NAME = "InsertNamePanel";

  UiTextInput* txtName = nullptr;
  // The left button's caption: LATER for the first start's question, CANCEL
  // for a rename.
  DictionaryText* laterLabel = nullptr;
  void OnClickSave();
  // LATER, the close button and Escape: no name is saved.
  void Close();
  // Turns the next opening into the first start's question; `then` runs once
  // when it is answered. The caller opens the popup.
  void AskFirstName(std::function<void()> then);
  bool askingFirstName() const { return firstName_; }

  void OnEnable() override;
  void OnDisable() override;

  void OnDialogSubmit() override { OnClickSave(); }
  void OnDialogCancel() override { Close(); }

 private:
  bool firstName_ = false;
  std::function<void()> then_;
};

}  // namespace vt
