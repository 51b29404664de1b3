// A programmer error under the tests' strict checks stops the program with its
// message; a handler set in its place takes the message instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ProgrammerError.h"

namespace vt {
namespace {

TEST(ProgrammerErrorDeathTest, StopsTheProgramWithItsMessageUnderStrictChecks) {
  if (!std::getenv("VT_STRICT_CHECKS")) GTEST_SKIP() << "run through ctest, which sets VT_STRICT_CHECKS";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(ReportProgrammerError("two live note conductors"), "Programmer error: two live note conductors");
}

TEST(ProgrammerError, AHandlerTakesTheMessageUntilItIsReplaced) {
  std::vector<std::string> seen;
  ProgrammerErrorHandler before = SetProgrammerErrorHandler([&](std::string_view m) { seen.emplace_back(m); });
  ReportProgrammerError("first");
  ProgrammerErrorHandler mine = SetProgrammerErrorHandler(std::move(before));
  EXPECT_EQ(seen, std::vector<std::string>{"first"});
  ASSERT_TRUE(mine);
  mine("second");
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace vt
