#include "ui/UiTextInput.h"

#include <cmath>

#include "ui/RectTransform.h"
#include "ui/Utf8.h"

namespace vt {

void UiTextInput::SetText(std::string value) {
  text.clear();
  caret_ = 0;
  InsertText(value);
  if (text.empty()) onValueChanged.Invoke(text);
}

void UiTextInput::InsertText(std::string_view utf8In) {
  if (caret_ > text.size()) caret_ = text.size();
  std::string add = utf8::StripControl(utf8In);
  if (characterLimit > 0) {
    const std::size_t have = utf8::CodePointCount(text);
    if (have >= characterLimit) return;
    std::size_t room = characterLimit - have, end = 0;
    while (end < add.size() && room > 0) {
      end = utf8::Next(add, end);
      --room;
    }
    add.resize(end);
  }
  if (add.empty()) return;
  text.insert(caret_, add);
  caret_ += add.size();
  onValueChanged.Invoke(text);
}

void UiTextInput::Backspace() {
  if (caret_ > text.size()) caret_ = text.size();
  if (caret_ == 0) return;
  const std::size_t from = utf8::Prev(text, caret_);
  text.erase(from, caret_ - from);
  caret_ = from;
  onValueChanged.Invoke(text);
}

void UiTextInput::MoveCaretLeft() { caret_ = utf8::Prev(text, std::min(caret_, text.size())); }
void UiTextInput::MoveCaretRight() { caret_ = utf8::Next(text, caret_); }

bool UiTextInput::OnSubmitKey() {
  Submit();
  return true;
}

void UiTextInput::Draw(UiDrawContext& ctx, const RectTransform& rt) {
  Renderer& r = ctx.renderer;
  const float size = fontSize * rt.scale.y;
  const float pad = 14 * rt.scale.x;
  const Rect box = rt.rect;
  const float top = box.y + (box.h - size) * 0.5f;
  const TextStyle style(size, WithAlpha(text.empty() ? placeholderColor : textColor, ctx.alpha));
  // Long texts show their end, where the caret usually is.
  std::string_view shown = text.empty() ? std::string_view(placeholder) : std::string_view(text);
  std::size_t start = 0;
  const float room = box.w - 2 * pad;
  while (start < shown.size() && r.MeasureText(shown.substr(start), style).x > room)
    start = utf8::Next(shown, start);
  if (!shown.empty()) r.DrawText(shown.substr(start), {box.x + pad, top}, style);
  if (focused && std::fmod(ctx.time, 1.0) < 0.55) {
    const std::size_t c = text.empty() ? 0 : std::max(caret_, start);
    const float x = box.x + pad + (text.empty() ? 0 : r.MeasureText(std::string_view(text).substr(start, c - start), style).x);
    r.DrawLine({x + 1, top}, {x + 1, top + size}, std::max(1.5f, size * 0.07f), WithAlpha(caretColor, ctx.alpha));
  }
}

}  // namespace vt
