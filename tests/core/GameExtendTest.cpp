/*
 * Table-driven checks of how GameExtend turns amounts and seconds into the texts the player reads.
 * Each table pairs an input with the exact text expected and is run through one formatter, with
 * the rows placed on both sides of a limit where the form changes. The group separator is state
 * shared by the whole process, so the one test that changes it puts the comma back for the others.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "core/GameExtend.h"

namespace vt {
namespace {

// Negative amounts are printed as plain digits, so -12345 gets no separator, and INT_MIN must come
// through although its magnitude does not fit in an int.
TEST(GameExtend, ToMoneyGroupsInThreesFromTen) {
  const struct {
    int money;
    const char* text;
  } cases[] = {
      {0, "0"},         {7, "7"},           {9, "9"},           {10, "10"},
      {12, "12"},       {999, "999"},       {1000, "1,000"},    {12345, "12,345"},
      {100000, "100,000"}, {1200000, "1,200,000"}, {INT_MAX, "2,147,483,647"},
      {-5, "-5"},       {-12345, "-12345"}, {INT_MIN, "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameExtend::ToMoney(c.money), c.text) << c.money;
}

// Text that reads as an int is reprinted like a number, which drops blanks and a plus sign.
// Anything else comes back untouched: 12x has a stray letter and 99999999999 exceeds an int.
// Values below ten keep their own text too, so 007 stays 007.
TEST(GameExtend, ToMoneyOfTextParsesFirstAndKeepsSmallOrUnreadableTextAsIs) {
  const struct {
    const char* money;
    const char* text;
  } cases[] = {
      {"1234", "1,234"}, {" 1234 ", "1,234"}, {"+1234", "1,234"}, {"10", "10"},
      {"7", "7"},        {"007", "007"},       {"-1234", "-1234"}, {"", ""},
      {"abc", "abc"},    {"12x", "12x"},       {"99999999999", "99999999999"}, {"-", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameExtend::ToMoney(std::string(c.money)), c.text) << c.money;
}

// Both overloads must follow the separator. Without the reset to a comma, later tests in the same
// process would see dots.
TEST(GameExtend, ToMoneyUsesTheCurrentGroupSeparator) {
  GameExtend::SetGroupSeparator(".");
  EXPECT_EQ(GameExtend::ToMoney(1234567), "1.234.567");
  EXPECT_EQ(GameExtend::ToMoney(std::string("1234")), "1.234");
  GameExtend::SetGroupSeparator(",");
  EXPECT_EQ(GameExtend::ToMoney(1234567), "1,234,567");
}

// Shortening begins strictly above each limit: 1000 stays whole and 1001 becomes 1.0 K, while
// 1000000 is still counted in K. Further digits are cut, not rounded, so 1999 gives 1.9 K.
TEST(GameExtend, ToMiniMoneyShortensThousandsAndMillions) {
  const struct {
    int money;
    const char* text;
  } cases[] = {
      {0, "0"},          {999, "999"},         {1000, "1000"},       {1001, "1.0 K"},
      {1100, "1.0 K"},   {1101, "1.1 K"},      {1999, "1.9 K"},      {999999, "999.9 K"},
      {1000000, "1000.0 K"}, {1000001, "1.0 M"}, {1100000, "1.0 M"}, {1100001, "1.1 M"},
      {2500000, "2.5 M"}, {INT_MAX, "2147.4 M"}, {-5000, "-5000"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameExtend::ToMiniMoney(c.money), c.text) << c.money;
  EXPECT_EQ(GameExtend::ToMiniMoney(std::string("1101")), "1.1 K");
  EXPECT_EQ(GameExtend::ToMiniMoney(std::string("many")), "many");
}

// 3725 seconds are 1 h 2 min 5 s: the full text is 01:02:05, and the mini text drops the hour.
// Negative times read as zero.
TEST(GameExtend, ClockTexts) {
  const struct {
    int seconds;
    const char* full;
    const char* mini;
  } cases[] = {
      {0, "00:00:00", "00 : 00"},         {9, "00:00:09", "00 : 09"},
      {10, "00:00:10", "00 : 10"},        {59, "00:00:59", "00 : 59"},
      {599, "00:09:59", "09 : 59"},       {600, "00:10:00", "10 : 00"},
      {3599, "00:59:59", "59 : 59"},      {3600, "01:00:00", "00 : 00"},
      {3725, "01:02:05", "02 : 05"},      {35999, "09:59:59", "59 : 59"},
      {36000, "10:00:00", "00 : 00"},     {360000, "100:00:00", "00 : 00"},
      {-5, "00:00:00", "00 : 00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameExtend::ToDateTime(c.seconds), c.full) << c.seconds;
    EXPECT_EQ(GameExtend::ToMiniDateTime(c.seconds), c.mini) << c.seconds;
    EXPECT_EQ(GameExtend::ToMiniDateTime(static_cast<std::int64_t>(c.seconds)), c.mini) << c.seconds;
  }
  // The whole hours exceed 32 bits and must vanish, leaving 725 seconds, which is 12 min 5 s.
  EXPECT_EQ(GameExtend::ToMiniDateTime(static_cast<std::int64_t>(3600LL * 5000000000LL + 725)), "12 : 05");
}

}  // namespace
}  // namespace vt
