#include "platform/render/TextRuns.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vt {
namespace {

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
      {"\xE4\xB8", U"\uFFFD"},                       // cut short at the end
      {"\xC0\xAF", U"\uFFFD"},                       // over-long '/'
      {"\xED\xA0\x80", U"\uFFFD"},                   // a UTF-16 surrogate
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

TEST(TextScripts, EachRunIsShapedInItsScriptAndDirection) {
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
    EXPECT_EQ(ReadsRightToLeft(c.text), c.rightToLeft) << c.text;
  }
}

TEST(TextScripts, ALeftToRightWordInARightToLeftLineIsARunOfItsOwn) {
  const std::string line = "هل تريد الخروج من Vantorel؟";
  const std::vector<TextRun> runs = SplitByDirection(line, {{0, 0, line.size()}});
  std::vector<std::string> pieces;
  for (const TextRun& r : runs) pieces.push_back(line.substr(r.begin, r.end - r.begin));
  EXPECT_EQ(pieces, (std::vector<std::string>{"هل تريد الخروج من ", "Vantorel", "؟"}));
  EXPECT_TRUE(ReadsRightToLeft(line));
  // Font runs stay cut where they were; one direction adds no cut.
  const std::string latin = "Quit Vantorel?";
  EXPECT_EQ(SplitByDirection(latin, {{0, 0, 5}, {1, 5, latin.size()}}).size(), 2u);
}

TEST(TextScripts, NumbersAndSignsAgainstTheLineKeepTheirPlace) {
  struct Case {
    std::string line;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"تدوير  300", {"تدوير  ", "300"}},
      {"300 ذهب", {"300", " ذهب"}},
      {"إحياء: 1,500 ذهب", {"إحياء: ", "1,500", " ذهب"}},
      {"المستوى 3 من 10", {"المستوى ", "3", " من ", "10"}},
      {"SPIN 300", {"SPIN 300"}},                 // a left-to-right line is one run
      {"100% مكتمل", {"100%", " مكتمل"}},
      // A Latin word's trailing sign and blank read with the line around it.
      {"مرحبًا بك في Vantorel! تطير", {"مرحبًا بك في ", "Vantorel", "! تطير"}},
      {"P أو Esc: إيقاف", {"P ", "أو", " Esc: ", "إيقاف"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pieces;
    for (const TextRun& r : SplitByDirection(c.line, {{0, 0, c.line.size()}}))
      pieces.push_back(c.line.substr(r.begin, r.end - r.begin));
    EXPECT_EQ(pieces, c.pieces) << c.line;
    // A number's piece has no letter of its own, so it is shaped left to right.
    for (const std::string& piece : pieces) {
      const bool ascii = std::all_of(piece.begin(), piece.end(), [](char ch) { return (ch & 0x80) == 0; });
      if (ascii) {
        EXPECT_FALSE(ScriptOf(piece).rightToLeft) << piece;
      }
    }
  }
}

}  // namespace
}  // namespace vt
