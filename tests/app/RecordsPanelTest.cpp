// The records popup of a player with no play yet: the one line inviting a
// first play, and no list headings standing over empty space.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "platform/engine/GameObject.h"
#include "ui/RecordsUI.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using RecordsPanelTest = HomeFixture;

TEST_F(RecordsPanelTest, ANewPlayerSeesTheInvitationWithoutEmptyHeadings) {
  OpenHome();
  auto all = FindAll<RecordsUI>(false);
  ASSERT_EQ(all.size(), 1u);
  RecordsUI* records = all.front();
  records->Show();
  Step(2);
  ASSERT_NE(records->txtEmpty, nullptr);
  EXPECT_TRUE(records->txtEmpty->gameObject()->activeInHierarchy());
  ASSERT_NE(records->goSongsHeading, nullptr);
  ASSERT_NE(records->goOwnHeading, nullptr);
  EXPECT_FALSE(records->goSongsHeading->activeSelf());
  EXPECT_FALSE(records->goOwnHeading->activeSelf());
}

}  // namespace
}  // namespace vt
