// While the mouse steers a running play its pointer is not drawn: the
// cross-hair stands for it. A frozen play (pause, revive), the play's end and
// drag steering give the pointer back.
#include <gtest/gtest.h>

#include "core/SteeringSettings.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "support/PlayWorld.h"

namespace vt::testing {
namespace {

class PointerCursorTest : public PlayWorld {};

TEST_F(PointerCursorTest, HiddenOnlyWhileThePointerSteersARunningPlay) {
  PlayNormal(0);
  engine->BeginBatch();
  auto* controller = GameObject::Create("Shooting")->AddComponent<ShootingControllerV2>();
  engine->EndBatch();
  Tick();
  EXPECT_TRUE(Input::cursorHiddenWanted());
  Time::SetTimeScale(0);
  Tick();
  EXPECT_FALSE(Input::cursorHiddenWanted()) << "a pause or the revive panel";
  Time::SetTimeScale(1);
  Tick();
  EXPECT_TRUE(Input::cursorHiddenWanted()) << "the play runs again";

  SteeringSettings::SetMode(SteeringMode::Drag);
  controller->ReloadSteering();
  Tick();
  EXPECT_FALSE(Input::cursorHiddenWanted()) << "a drag needs the pointer seen";
  SteeringSettings::SetMode(SteeringMode::Pointer);
  controller->ReloadSteering();
  Tick();
  ASSERT_TRUE(Input::cursorHiddenWanted());

  EndPlay();  // the end panel follows
  Tick();
  EXPECT_FALSE(Input::cursorHiddenWanted()) << "the play has ended";
}

}  // namespace
}  // namespace vt::testing
