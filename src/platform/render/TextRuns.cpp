#include "platform/render/TextRuns.h"

namespace vt {
namespace {

// Decodes one code point at `i`, advancing it; U+FFFD for malformed input.
char32_t Next(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (extra < 0) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if (i + static_cast<std::size_t>(k) >= s.size() ||
        (byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
      i += static_cast<std::size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

bool IsNeutral(char32_t cp) {
  return cp == ' ' || cp == 0x3000 || (cp >= 0x300 && cp <= 0x36F) || cp == 0x200B;
}

// -1 right to left, 1 left to right, 0 neither (spaces, digits, punctuation, marks).
int Strength(char32_t cp) {
  if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) {
    // Arabic-Indic digits and the Arabic comma are weak, but read with their line.
    return -1;
  }
  if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ? 1 : 0;
  if ((cp >= 0x80 && cp <= 0xBF) || (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x2000 && cp <= 0x2BFF) ||
      (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFF0F) || cp == 0xD7 || cp == 0xF7)
    return 0;
  return 1;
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
    const char32_t cp = Next(utf8, i);
    if (Strength(cp) == 0) continue;
    for (const ScriptRange& r : kScripts)
      if (cp >= r.first && cp <= r.last) return r.script;
    return {};
  }
  return {};
}

bool ReadsRightToLeft(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();)
    if (const int s = Strength(Next(utf8, i)); s != 0) return s < 0;
  return false;
}

std::vector<TextRun> SplitByDirection(std::string_view utf8, const std::vector<TextRun>& runs) {
  // Western digits read left to right even in a right-to-left line: there a
  // number is a run of its own ("300" must not come out as "003").
  constexpr int kNumber = 2;
  const bool lineRightToLeft = ReadsRightToLeft(utf8);
  std::vector<TextRun> out;
  for (const TextRun& run : runs) {
    int direction = 0;
    std::size_t start = run.begin;
    std::size_t strongEnd = run.begin;  // just past the last letter, digit or a number's sign
    for (std::size_t i = run.begin; i < run.end;) {
      const std::size_t at = i;
      const char32_t cp = Next(utf8, i);
      int s = Strength(cp);
      if (cp >= '0' && cp <= '9' && (lineRightToLeft || direction == -1 || direction == kNumber)) s = kNumber;
      if (s == 0) {
        if (direction == kNumber && !IsNeutral(cp)) strongEnd = i;  // "100%", "1,500"
        continue;
      }
      if (direction != 0 && s != direction) {
        // Blanks and signs after a run that goes against the line belong to
        // the line's own direction, so they go with what follows (a number
        // keeps its signs: "100%").
        const bool againstLine = direction == kNumber || (direction == -1) != lineRightToLeft;
        const std::size_t cut = againstLine ? strongEnd : at;
        out.push_back({run.font, start, cut});
        start = cut;
      }
      direction = s;
      strongEnd = i;
    }
    out.push_back({run.font, start, run.end});
  }
  return out;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) out.push_back(Next(utf8, i));
  return out;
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
    char32_t cp = Next(utf8, i);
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
