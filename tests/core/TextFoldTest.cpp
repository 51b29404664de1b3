// Song search's text form: one form however a title is typed or stored
// (case, accents precomposed or combining, full-width Latin), every script
// kept, bytes that are not UTF-8 left out; and matching every word of a query.
#include <gtest/gtest.h>

#include <string>

#include "core/TextFold.h"

namespace vt {
namespace {

TEST(TextFoldTest, OneFormHoweverATextIsWritten) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"Bohemian RHAPSODY", "bohemian rhapsody"},
      {"Beyonc\xC3\xA9", "beyonce"},                   // precomposed é
      {"Beyonce\xCC\x81", "beyonce"},                  // e + combining acute
      {"Sigur R\xC3\xB3s \xC3\x86gis", "sigur ros \xC3\xA6gis"},  // Æ lowers to æ, which has no accent to drop
      {"Ch\xE1\xBA\xA1y Ngay \xC4\x90i", "chay ngay \xC4\x91i"},  // Vietnamese; Đ lowers to đ
      {"\xD0\x9A\xD0\x90\xD0\xA2\xD0\xAE\xD0\xA8\xD0\x90", "\xD0\xBA\xD0\xB0\xD1\x82\xD1\x8E\xD1\x88\xD0\xB0"},  // КАТЮША
      {"\xCE\x86\xCE\xBB\xCF\x86\xCE\xB1", "\xCE\xB1\xCE\xBB\xCF\x86\xCE\xB1"},  // Άλφα: tonos off
      {"\xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBD\x83", "abc"},  // full-width ＡＢｃ
      {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},  // Hebrew as it is
      {"\xE5\xA4\x9C\xE3\x81\xAB\xE9\xA7\x86\xE3\x81\x91\xE3\x82\x8B", "\xE5\xA4\x9C\xE3\x81\xAB\xE9\xA7\x86\xE3\x81\x91\xE3\x82\x8B"},
      {"\xF0\x9F\x8E\xB5 Song", "\xF0\x9F\x8E\xB5 song"},  // outside the basic plane: kept
      {std::string("caf\xE9 \xFF ok"), "caf  ok"},         // Latin-1 bytes are not UTF-8: left out
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldForSearch(c.in), c.out) << c.in;
}

TEST(TextFoldTest, AQueryMatchesWhenTheTextHoldsEachOfItsWords) {
  struct Case {
    const char* text;
    const char* query;
    bool matches;
  };
  const Case cases[] = {
      {"bohemian rhapsody", "rhap", true},
      {"bohemian rhapsody", "rhapsody bohemian", true},
      {"bohemian rhapsody", "  bohemian   ", true},
      {"bohemian rhapsody", "bohemian waltz", false},
      {"bohemian rhapsody", "", true},
      {"", "a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldedMatches(c.text, c.query), c.matches) << c.text << " / " << c.query;
}

}  // namespace
}  // namespace vt
