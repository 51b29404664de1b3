// Input records: injected events take effect at the next frame, fingers carry
// their previous positions and phases, keys report down/up once.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace vt {
namespace {

TEST(InputModel, FingerPhasesAndPositionsAcrossFrames) {
  Engine engine;
  Input::InjectFingerDown(0, {100, 200});
  EXPECT_TRUE(Input::fingers().empty());  // not before the frame starts
  engine.Step(1, 0.016);
  const Finger* f = Input::GetFinger(0);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->down);
  EXPECT_FALSE(f->up);
  EXPECT_EQ(f->screenPosition, Vec2(100, 200));

  Input::InjectFingerMove(0, {130, 200});
  Input::InjectFingerMove(0, {150, 210});
  engine.Step(1, 0.016);
  f = Input::GetFinger(0);
  EXPECT_FALSE(f->down);
  EXPECT_EQ(f->lastScreenPosition, Vec2(100, 200));
  EXPECT_EQ(f->screenPosition, Vec2(150, 210));
  EXPECT_EQ(f->ScreenDelta(), Vec2(50, 10));

  Input::InjectFingerUp(0, {150, 210});
  engine.Step(1, 0.016);
  ASSERT_NE(Input::GetFinger(0), nullptr);
  EXPECT_TRUE(Input::GetFinger(0)->up);
  engine.Step(1, 0.016);
  EXPECT_EQ(Input::GetFinger(0), nullptr);

  // A tap inside one frame is seen once, down and up together.
  Input::InjectFingerDown(1, {5, 5});
  Input::InjectFingerUp(1, {5, 5});
  engine.Step(1, 0.016);
  ASSERT_EQ(Input::fingers().size(), 1u);
  EXPECT_TRUE(Input::fingers()[0].down && Input::fingers()[0].up);
}

TEST(InputModel, KeysTextDropsAndWindowEvents) {
  Engine engine;
  Input::InjectKeyDown(Key::Escape);
  Input::InjectText("Vän");
  Input::InjectDroppedFile("/music/a.mp3");
  Input::InjectWindowEvent({WindowEventKind::Resized, 800, 600});
  engine.Step(1, 0.016);
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_EQ(Input::text(), "Vän");
  ASSERT_EQ(Input::droppedFiles().size(), 1u);
  EXPECT_EQ(Input::screenSize(), Vec2(800, 600));

  Input::InjectKeyDown(Key::Escape);  // key repeat is not a new press
  engine.Step(1, 0.016);
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_TRUE(Input::text().empty());
  EXPECT_TRUE(Input::droppedFiles().empty());

  Input::InjectKeyUp(Key::Escape);
  Input::InjectWindowEvent({WindowEventKind::Quit, 0, 0});
  engine.Step(1, 0.016);
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  EXPECT_TRUE(Input::quitRequested());
}

// A press keeps its event's age for the frame it is seen in: the first
// press's, for the frame only.
TEST(InputModel, APressKeepsItsEventsAgeForItsFrame) {
  Engine engine;
  Input::InjectFingerDown(2, {5, 5}, 0.011);
  Input::InjectKeyDown(Key::Space, 0.007);
  Input::InjectKeyUp(Key::Space);
  Input::InjectKeyDown(Key::Space, 0.002);  // pressed again in the same frame: still one press
  engine.Step(1, 0.016);
  ASSERT_NE(Input::GetFinger(2), nullptr);
  EXPECT_DOUBLE_EQ(Input::GetFinger(2)->downAgeSeconds, 0.011);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_DOUBLE_EQ(Input::GetKeyDownAgeSeconds(Key::Space), 0.007);
  engine.Step(1, 0.016);
  EXPECT_DOUBLE_EQ(Input::GetFinger(2)->downAgeSeconds, 0.0);
  EXPECT_DOUBLE_EQ(Input::GetKeyDownAgeSeconds(Key::Space), 0.0);
}

}  // namespace
}  // namespace vt
