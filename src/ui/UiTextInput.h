#pragma once
// A one-line text field. While focused (a press on it, or Tab) it takes the
// typed text (UTF-8, as the platform's text input delivers it), Backspace
// (one character, never part of one), Left/Right (by character) and Enter
// (onSubmit). Control characters are dropped; characterLimit counts
// characters, not bytes. Shows the placeholder while empty, and a blinking
// caret while focused.
#include <string>

#include "platform/engine/Component.h"
#include "ui/UiElement.h"
#include "ui/UiEvent.h"

namespace vt {

class UiTextInput : public Component, public UiGraphic, public UiPointerHandler, public UiSelectable {
 public:
  UiTextInput() { raycastTarget = true; }

  std::string text;
  std::string placeholder;
  std::size_t characterLimit = 0;  // 0: no limit
  bool interactable = true;
  // A press elsewhere (a button, the dialog's box) leaves the focus here, so
  // typing after a stray click still reaches the field (a one-field dialog).
  bool holdsFocus = false;
  // False: the arrows and Tab pass it by (a search field that typing reaches
  // by itself, between a strip of tabs and a list).
  bool navigable = true;
  float fontSize = 28;
  Color textColor{236, 236, 255, 255};
  Color placeholderColor{160, 156, 200, 255};
  Color caretColor{40, 230, 255, 255};
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onSubmit;

  std::size_t caret() const { return caret_; }  // byte offset, on a character boundary
  void SetText(std::string value);
  void InsertText(std::string_view utf8);
  void Backspace();
  void MoveCaretLeft();
  void MoveCaretRight();
  void Submit() { onSubmit.Invoke(text); }

  void Draw(UiDrawContext& ctx, const RectTransform& rt) override;
  bool CanFocus() const override { return interactable && isActiveAndEnabled(); }
  bool Navigable() const override { return navigable; }
  bool OnSubmitKey() override;
  // Left and Right move the caret, not the focus.
  bool OnMoveKey(int dx, int) override { return dx != 0; }

 private:
  std::size_t caret_ = 0;
};

}  // namespace vt
