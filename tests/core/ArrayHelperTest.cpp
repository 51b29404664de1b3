#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ArrayHelper.h"
#include "platform/Log.h"

namespace vt {
namespace {

TEST(ArrayHelper, AddAppendsAndReturnsTheNewElement) {
  std::vector<std::string> names = {"a"};
  ArrayHelper::AddArrayElement(names) = "fresh";
  EXPECT_EQ(ArrayHelper::AddArrayElement(names, std::string("b")), "b");
  EXPECT_EQ(names, (std::vector<std::string>{"a", "fresh", "b"}));

  std::optional<std::vector<int>> missing;
  ArrayHelper::AddArrayElement(missing, 4);
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(*missing, std::vector<int>{4});
}

TEST(ArrayHelper, DeleteRemovesValidIndexesAndWarnsOnOthers) {
  std::vector<int> values = {10, 20, 30};
  ArrayHelper::DeleteArrayElement(values, 1);
  EXPECT_EQ(values, (std::vector<int>{10, 30}));

  for (long long bad : {-1LL, 2LL, 100LL}) {
    ScopedLogCapture capture;
    ArrayHelper::DeleteArrayElement(values, bad);
    EXPECT_EQ(values, (std::vector<int>{10, 30}));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].line, "invalid index in DeleteArrayElement: " + std::to_string(bad));
  }
  std::vector<int> empty;
  ScopedLogCapture capture;
  ArrayHelper::DeleteArrayElement(empty, 0);
  EXPECT_TRUE(capture.Contains("invalid index in DeleteArrayElement: 0"));
}

}  // namespace
}  // namespace vt
