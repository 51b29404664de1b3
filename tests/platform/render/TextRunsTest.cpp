#include "platform/render/TextRuns.h"

#include "platform/Utf8Text.h"
#include "platform/render/Bidi.h"

#include <gtest/gtest.h>


namespace vt {
namespace {

// The one decoder the renderer, the layout and the text field share.
TEST(TextRunsTest, DecodesUtf8AndReplacesMalformedBytes) {
  struct Case {
    std::string in;
    std::u32string out;
  };
  const Case cases[] = {
      {"abc", U"abc"},
      {"Xin chào", U"Xin chào"},
      {"Привет", U"Привет"},
      {"안녕", U"안녕"},
      {"\xF0\x9F\x8E\xB5", U"\U0001F3B5"},
      {"a\xFF" "b", U"a\uFFFD" "b"},                 // invalid lead byte
      {"\xE4\xB8", U"\uFFFD\uFFFD"},                 // cut short at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                 // over-long '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},         // a UTF-16 surrogate
      {"\xE4" "a", U"\uFFFD" "a"},                   // continuation missing
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
}

TEST(TextRunsTest, SplitsRunsByTheFirstFontWithTheGlyph) {
  // Font 0 has Latin and Cyrillic, font 1 has Hangul and CJK.
  auto has = [](int font, char32_t cp) {
    bool wide = IsWideGlyph(cp);
    return font == 0 ? !wide : wide;
  };
  auto pieces = [&](std::string_view text) {
    std::vector<std::pair<int, std::string>> out;
    for (const TextRun& r : SplitTextRuns(text, 2, has)) {
      out.emplace_back(r.font, std::string(text.substr(r.begin, r.end - r.begin)));
    }
    return out;
  };
  using P = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(pieces("SPEED UP"), (P{{0, "SPEED UP"}}));
  EXPECT_EQ(pieces("Xin chào 안녕 Hi"), (P{{0, "Xin chào "}, {1, "안녕 "}, {0, "Hi"}}));
  EXPECT_EQ(pieces("音楽"), (P{{1, "音楽"}}));
  EXPECT_TRUE(pieces("").empty());

  // A glyph nobody has stays with font 0.
  auto none = [](int, char32_t cp) { return cp < 0x80; };
  auto runs = SplitTextRuns("a\u263A", 2, none);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].font, 0);
  EXPECT_EQ(runs[0].end, 4u);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(TextScripts, EachRunIsShapedInItsScript) {
  struct Case {
    const char* text;
    const char* script;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"العربية", "Arab", true},       {"हिन्दी", "Deva", false},    {"ภาษาไทย", "Thai", false},
      {"Русский", "Cyrl", false},      {"Français", "Latn", false},  {"한국어", "Hang", false},
      {"  42 - ", "Latn", false},      // nothing to go by
      {"(עברית)", "Hebr", true},       // the first letter decides, not the bracket
  };
  for (const Case& c : cases) {
    const TextScript s = ScriptOf(c.text);
    EXPECT_STREQ(s.tag, c.script) << c.text;
    EXPECT_EQ(s.rightToLeft, c.rightToLeft) << c.text;
    EXPECT_EQ(ParagraphReadsRightToLeft(c.text), c.rightToLeft) << c.text;
  }
}

}  // namespace
}  // namespace vt
