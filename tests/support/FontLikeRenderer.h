#pragma once
// A headless renderer whose text widths follow the game's font (DejaVu Sans,
// bold where asked) closely enough to tell whether a label fits its place:
// capitals and digits wider than small letters, blanks and thin marks narrow,
// the vowel signs and marks that join a letter (Devanagari, Thai, Arabic)
// adding nothing, CJK and Hangul a full em. The plain headless renderer's half-em guess lets
// a long capital word pass that the real font spills over its box.
#include <string_view>

#include "platform/render/HeadlessRenderer.h"
#include "platform/Utf8Text.h"
#include "platform/render/TextRuns.h"

namespace vt::test {

class FontLikeRenderer : public HeadlessRenderer {
 public:
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override {
    float ems = 0;
    for (char32_t c : DecodeUtf8(utf8)) ems += Advance(c, style.bold);
    return {ems * style.size, style.size * 1.2f};
  }

 private:
  static float Advance(char32_t c, bool bold) {
    if (IsWideGlyph(c)) return 1.0f;
    const bool joiningMark = (c >= 0x900 && c <= 0x903) || (c >= 0x93A && c <= 0x94F) || (c >= 0x951 && c <= 0x957) ||
                             (c >= 0x962 && c <= 0x963) || c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) ||
                             (c >= 0xE47 && c <= 0xE4E) || (c >= 0x64B && c <= 0x65F) || c == 0x670;
    if (joiningMark) return 0.0f;
    if (c == ' ') return 0.33f;
    if (c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '\'' || c == '|' || c == 'i' || c == 'l' ||
        c == 'j' || c == 'I')
      return bold ? 0.38f : 0.3f;
    const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE) || (c >= 0x410 && c <= 0x42F);
    if (capital) return bold ? 0.77f : 0.7f;
    if (c >= '0' && c <= '9') return bold ? 0.7f : 0.64f;
    return bold ? 0.66f : 0.6f;
  }
};

}  // namespace vt::test
