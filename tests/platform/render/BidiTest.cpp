#include "platform/render/Bidi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

struct Shown {
  std::string text;
  bool rightToLeft;
  bool operator==(const Shown&) const = default;
};

std::vector<Shown> OnScreen(const std::string& line, bool paragraphRightToLeft) {
  std::vector<Shown> out;
  for (const BidiRun& r : VisualRuns(line, paragraphRightToLeft))
    out.push_back({line.substr(r.begin, r.end - r.begin), r.rightToLeft});
  return out;
}

void PrintTo(const Shown& s, std::ostream* os) { *os << (s.rightToLeft ? "<" : ">") << s.text; }

TEST(Bidi, RunsStandFromTheLeftEdgeEachInReadingOrder) {
  struct Case {
    const char* what;
    std::string line;
    std::vector<Shown> shown;  // left to right
  };
  const Case cases[] = {
      {"a word of the other direction", "هل تريد الخروج من Vantorel؟",
       {{"؟", true}, {"Vantorel", false}, {"هل تريد الخروج من ", true}}},
      {"an amount after the words", "تدوير  300", {{"300", false}, {"تدوير  ", true}}},
      {"an amount first", "300 ذهب", {{" ذهب", true}, {"300", false}}},
      {"a grouped amount keeps its comma", "إحياء: 1,500 ذهب",
       {{" ذهب", true}, {"1,500", false}, {"إحياء: ", true}}},
      {"a percent stays with its number", "100% مكتمل", {{" مكتمل", true}, {"100%", false}}},
      {"two numbers keep their order", "المستوى 3 من 10",
       {{"10", false}, {" من ", true}, {"3", false}, {"المستوى ", true}}},
      {"a Latin sentence's sign after an Arabic word", "Play الآن!", {{"Play ", false}, {"الآن", true}, {"!", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OnScreen(c.line, ParagraphReadsRightToLeft(c.line)), c.shown);
  }
}

TEST(Bidi, TheParagraphNotTheLineSetsTheDirection) {
  // The second line of an Arabic paragraph may start with a Latin name; it
  // still reads right to left, so the name stands at the right.
  const std::string second = "Neon Drive جاهزة";
  EXPECT_FALSE(ParagraphReadsRightToLeft(second));
  EXPECT_EQ(OnScreen(second, true), (std::vector<Shown>{{" جاهزة", true}, {"Neon Drive", false}}));
  EXPECT_EQ(OnScreen(second, false), (std::vector<Shown>{{"Neon Drive ", false}, {"جاهزة", true}}));
  // Blanks and signs alone take the paragraph's direction.
  EXPECT_EQ(OnScreen(" - ", true), (std::vector<Shown>{{" - ", true}}));
  EXPECT_EQ(OnScreen("SPIN 300", false), (std::vector<Shown>{{"SPIN 300", false}}));
  EXPECT_TRUE(OnScreen("", true).empty());
}

// Directions come from the whole paragraph, then each line is put in order:
// the comma that ends a line between two Latin words stays with them.
TEST(Bidi, ALineIsOrderedWithinItsParagraph) {
  const std::string paragraph = "ملف (mp3, wav, ogg) جاهز";
  const std::string first = "ملف (mp3, wav,";
  ASSERT_EQ(paragraph.rfind(first, 0), 0u);
  std::vector<Shown> shown;
  for (const BidiRun& r : VisualRuns(paragraph, 0, first.size(), true))
    shown.push_back({paragraph.substr(r.begin, r.end - r.begin), r.rightToLeft});
  EXPECT_EQ(shown, (std::vector<Shown>{{"mp3, wav,", false}, {"ملف (", true}}));
  // The line alone would read its last comma as Arabic.
  EXPECT_EQ(OnScreen(first, true), (std::vector<Shown>{{",", true}, {"mp3, wav", false}, {"ملف (", true}}));
  const std::size_t second = first.size() + 1;
  shown.clear();
  for (const BidiRun& r : VisualRuns(paragraph, second, paragraph.size(), true))
    shown.push_back({paragraph.substr(r.begin, r.end - r.begin), r.rightToLeft});
  EXPECT_EQ(shown, (std::vector<Shown>{{") جاهز", true}, {"ogg", false}}));
}

TEST(Bidi, ParagraphDirectionFollowsTheFirstStrongLetter) {
  struct Case {
    const char* text;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"العربية", true},     {"(עברית)", true},  {"42 ذهب", true},  {"P أو Esc", false},
      {"  42 - ", false},    {"", false},        {"\xE2\x80\x8F" "42", true},  // a right-to-left mark
      {"Grüße 音楽", false},  {"\xFF\xFE", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ParagraphReadsRightToLeft(c.text), c.rightToLeft) << c.text;
  EXPECT_TRUE(ReadsRightToLeft("abc", TextDirection::RightToLeft));
  EXPECT_FALSE(ReadsRightToLeft("العربية", TextDirection::LeftToRight));
  EXPECT_TRUE(ReadsRightToLeft("العربية", TextDirection::Auto));
}

}  // namespace
}  // namespace vt
