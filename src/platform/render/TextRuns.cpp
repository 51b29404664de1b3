#include "platform/render/TextRuns.h"

#include "platform/Utf8Text.h"

namespace vt {
namespace {

bool IsNeutral(char32_t cp) {
  return cp == ' ' || cp == 0x3000 || (cp >= 0x300 && cp <= 0x36F) || cp == 0x200B;
}

// Whether the code point belongs to a script of its own (not a blank, digit,
// sign or combining mark, which take the script of the letters around them).
bool IsLetter(char32_t cp) {
  if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) return true;
  if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
  return !((cp >= 0x80 && cp <= 0xBF) || (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x2000 && cp <= 0x2BFF) ||
           (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFF0F) || cp == 0xD7 || cp == 0xF7);
}

struct ScriptRange {
  char32_t first, last;
  TextScript script;
};

constexpr ScriptRange kScripts[] = {
    {0x0370, 0x03FF, {"Grek", false}}, {0x0400, 0x052F, {"Cyrl", false}}, {0x0590, 0x05FF, {"Hebr", true}},
    {0x0600, 0x08FF, {"Arab", true}},  {0x0900, 0x097F, {"Deva", false}}, {0x0980, 0x09FF, {"Beng", false}},
    {0x0E00, 0x0E7F, {"Thai", false}}, {0x1100, 0x11FF, {"Hang", false}}, {0x3040, 0x309F, {"Hira", false}},
    {0x30A0, 0x30FF, {"Kana", false}}, {0x4E00, 0x9FFF, {"Hani", false}}, {0xAC00, 0xD7A3, {"Hang", false}},
    {0xFB1D, 0xFB4F, {"Hebr", true}},  {0xFB50, 0xFDFF, {"Arab", true}},  {0xFE70, 0xFEFF, {"Arab", true}},
};

}  // namespace

TextScript ScriptOf(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeCodePoint(utf8, i);
    if (!IsLetter(cp)) continue;
    for (const ScriptRange& r : kScripts)
      if (cp >= r.first && cp <= r.last) return r.script;
    return {};
  }
  return {};
}

bool IsWideGlyph(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
         (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

std::vector<TextRun> SplitTextRuns(std::string_view utf8, int fontCount,
                                   const std::function<bool(int, char32_t)>& hasGlyph) {
  std::vector<TextRun> runs;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t begin = i;
    char32_t cp = DecodeCodePoint(utf8, i);
    int font = 0;
    if (!runs.empty() && IsNeutral(cp)) {
      font = runs.back().font;
    } else {
      for (int f = 0; f < fontCount; ++f) {
        if (hasGlyph(f, cp)) {
          font = f;
          break;
        }
      }
    }
    if (!runs.empty() && runs.back().font == font) {
      runs.back().end = i;
    } else {
      runs.push_back({font, begin, i});
    }
  }
  return runs;
}

}  // namespace vt
