#pragma once
// UTF-8 text cut into runs of one font each: the text renderer asks, glyph by
// glyph, which font in its fallback list has the glyph, and draws each run with
// that font. Malformed UTF-8 reads as U+FFFD (platform/Utf8Text) and never
// past the end.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// CJK ideographs, kana, Hangul and full-width forms: glyphs about an em wide.
bool IsWideGlyph(char32_t codepoint);

struct TextRun {
  int font = 0;           // index into the fallback list
  std::size_t begin = 0;  // byte range of the run in the source text
  std::size_t end = 0;
};

// `hasGlyph(font, codepoint)` for fonts 0 .. fontCount-1. A glyph no font has
// goes to font 0 (which shows its missing-glyph box). Spaces and marks join
// the run before them, so "Xin chào 안녕" splits in two runs, not five.
std::vector<TextRun> SplitTextRuns(std::string_view utf8, int fontCount,
                                   const std::function<bool(int, char32_t)>& hasGlyph);

// The writing system a run is shaped in: its ISO 15924 script tag and
// whether it reads right to left.
struct TextScript {
  const char* tag = "Latn";
  bool rightToLeft = false;
};

// The script of the first letter in the text that has one (Latin when none).
// Which way a run reads comes from the bidirectional layout (Bidi.h); this
// tells HarfBuzz the script.
TextScript ScriptOf(std::string_view utf8);

}  // namespace vt
