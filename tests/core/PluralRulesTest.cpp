#include "core/PluralRules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/StringDictionary.h"
#include "platform/Localization.h"

namespace vt {
namespace {

using C = PluralCategory;

constexpr std::size_t kEnglish = 0, kVietnamese = 1, kArabic = 2, kChinese = 3, kGerman = 5, kHindi = 6,
                      kFrench = 10, kPortuguese = 11, kPortugal = 12, kRussian = 13, kSpanish = 15;

TEST(PluralRules, EachLanguageCountsAsItsGrammarDoes) {
  struct Case {
    std::size_t slot;
    std::int64_t count;
    C category;
  };
  const Case cases[] = {
      {kEnglish, 1, C::One},        {kEnglish, 0, C::Other},       {kEnglish, 2, C::Other},
      {kEnglish, 21, C::Other},     {kGerman, 1, C::One},          {kGerman, 11, C::Other},
      {kHindi, 0, C::One},          {kHindi, 1, C::One},           {kHindi, 2, C::Other},
      {kFrench, 0, C::One},         {kFrench, 1, C::One},          {kFrench, 2, C::Other},
      {kFrench, 1000000, C::Many},  {kFrench, 2000000, C::Many},   {kFrench, 1000001, C::Other},
      {kPortuguese, 0, C::One},     {kPortugal, 0, C::Other},      {kPortugal, 1, C::One},
      {kSpanish, 0, C::Other},      {kSpanish, 1, C::One},         {kSpanish, 3000000, C::Many},
      {kRussian, 1, C::One},        {kRussian, 21, C::One},        {kRussian, 11, C::Many},
      {kRussian, 2, C::Few},        {kRussian, 24, C::Few},        {kRussian, 12, C::Many},
      {kRussian, 5, C::Many},       {kRussian, 0, C::Many},        {kRussian, 111, C::Many},
      {kArabic, 0, C::Zero},        {kArabic, 1, C::One},          {kArabic, 2, C::Two},
      {kArabic, 3, C::Few},         {kArabic, 10, C::Few},         {kArabic, 103, C::Few},
      {kArabic, 11, C::Many},       {kArabic, 99, C::Many},        {kArabic, 100, C::Other},
      {kArabic, 102, C::Other},     {kChinese, 1, C::Other},       {kVietnamese, 2, C::Other},
      {99, 1, C::One},  // a slot past the table counts as English
      {kEnglish, -1, C::One},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PluralCategoryOf(c.slot, c.count), c.category) << "slot " << c.slot << " count " << c.count;
    // The category is always one the language's texts give a form for.
    EXPECT_LT(PluralFormIndex(c.slot, c.count), PluralCategoriesOf(c.slot).size());
  }
}

std::size_t FormCount(std::string_view text) {
  std::size_t n = 1;
  for (char ch : text) n += ch == '|';
  return n;
}

// A counted text (its English has forms) gives every stored language exactly
// the forms its rule asks for, so no count ever reads a neighbour's form.
TEST(PluralRules, EveryCountedTextHasTheFormsOfItsLanguage) {
  int counted = 0;
  for (const MessageTexts& entry : StringDictionary::Entries()) {
    const bool isCounted = FormCount(entry.texts[0]) > 1;
    counted += isCounted;
    for (std::size_t slot = 0; slot < entry.count; ++slot) {
      const std::size_t want = isCounted ? PluralCategoriesOf(slot).size() : 1;
      EXPECT_EQ(FormCount(entry.texts[slot]), want) << entry.key << " slot " << slot;
    }
  }
  EXPECT_GT(counted, 0);
}

TEST(PluralRules, ACountedTextReadsTheFormOfItsCount) {
  struct Case {
    const char* language;
    const char* key;
    std::int64_t count;
    std::string expected;
  };
  const Case cases[] = {
      {"English", "VT_UI_QUEST_REVIVE", 1, "Revive once"},
      {"English", "VT_UI_QUEST_REVIVE", 3, "Revive 3 times"},
      {"English", "VT_UI_VERSUS_LOCKED", 1, "Finish 1 song to open versus matches."},
      {"English", "VT_UI_CALIB_COUNT", 12, "4 / 12 presses"},
      {"Russian", "VT_UI_VERSUS_LOCKED", 5, "Пройдите 5 песен, чтобы открыть дуэли."},
      {"Russian", "VT_UI_VERSUS_LOCKED", 3, "Пройдите 3 песни, чтобы открыть дуэли."},
      {"Russian", "VT_UI_QUEST_REVIVE", 3, "Возродитесь 3 раза"},
      {"ara", "VT_UI_QUEST_REVIVE", 2, "أحيِ مرتين"},
      {"ara", "VT_UI_QUEST_REVIVE", 11, "أحيِ 11 مرة"},
      {"French", "VT_UI_QUEST_POINTS", 1000000, "Atteignez 1,000,000 de points au total"},
      {"Chinese", "VT_UI_QUEST_REVIVE", 1, "复活 1 次"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Localization::GetInstance().SetCurrentLanguage(c.language));
    const std::string count = c.count == 1000000 ? "1,000,000" : std::to_string(c.count);
    const std::string got = std::string(c.key) == "VT_UI_CALIB_COUNT"
                                ? StringDictionary::FormatCount(c.key, c.count, {"4", count})
                                : StringDictionary::FormatCount(c.key, c.count, {count});
    EXPECT_EQ(got, c.expected) << c.language << " " << c.key << " " << c.count;
  }
  // Get and Format read the last form, never the forms glued together.
  ASSERT_TRUE(Localization::GetInstance().SetCurrentLanguage("English"));
  EXPECT_EQ(StringDictionary::Format("VT_UI_QUEST_REVIVE", {"3"}), "Revive 3 times");
  EXPECT_EQ(StringDictionary::Get("VT_UI_QUEST_SONGS"), "Collect {0} songs");
}

}  // namespace
}  // namespace vt
