/*
 * Runs the frame loop without a window, on a fixed time step and with input scripted by frame
 * number. The loop hands each frame's events and elapsed time to a callback, which may draw, tick
 * an engine or ask to quit. The tests collect what the callback saw and compare it with the run's
 * totals.
 */
#include "platform/app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include "platform/app/EngineFrame.h"
#include "platform/engine/Engine.h"

namespace vt {
namespace {

// Leaves the id at its default, which the engine test later looks up as finger 0.
InputEvent FingerDown(float x, float y) {
  InputEvent e;
  e.type = InputEvent::Type::FingerDown;
  e.position = {x, y};
  return e;
}

InputEvent Quit() {
  InputEvent e;
  e.type = InputEvent::Type::Window;
  e.window.kind = WindowEventKind::Quit;
  return e;
}

TEST(HeadlessRunnerTest, StepsFixedTimeAndDeliversScriptedInput) {
  HeadlessRunOptions options;
  options.width = 640;
  options.height = 360;
  options.stepSeconds = 0.5;
  // Beyond the scripted quit in frame 6, so the quit is what ends this run.
  options.maxFrames = 10;
  options.script[0] = {FingerDown(1, 2)};
  options.script[3] = {FingerDown(3, 4)};
  options.script[6] = {Quit()};

  HeadlessRenderer renderer;
  std::vector<std::pair<std::uint64_t, InputEvent::Type>> seen;
  std::vector<double> deltas;
  HeadlessRunResult result = RunHeadlessLoop(options, renderer, [&](FrameContext& f) {
    for (const InputEvent& e : f.events) seen.emplace_back(f.frameIndex, e.type);
    deltas.push_back(f.realDeltaSeconds);
    EXPECT_EQ(f.renderer.OutputSize().x, 640);
    f.renderer.Clear({});
    f.renderer.DrawText(std::to_string(f.frameIndex), {0, 0}, {});
  });

  // The quit record is seen by the game in its frame, then the loop ends.
  EXPECT_EQ(result.frames, 7u);
  // Seven frames but six steps, since the first delta is 0: 6 * 0.5 = 3.0.
  EXPECT_DOUBLE_EQ(result.runSeconds, 3.0);
  EXPECT_EQ(deltas.front(), 0.0);
  EXPECT_EQ(deltas.back(), 0.5);
  using T = InputEvent::Type;
  // The leading Window record is not in the script: the loop puts it ahead of frame 0's scripted
  // input.
  std::vector<std::pair<std::uint64_t, T>> want = {
      {0, T::Window}, {0, T::FingerDown}, {3, T::FingerDown}, {6, T::Window}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(renderer.Texts(), std::vector<std::string>{"6"});  // the last frame's calls remain
}

TEST(HeadlessRunnerTest, CallbackCanEndTheRun) {
  HeadlessRenderer renderer;
  HeadlessRunOptions options;
  auto result = RunHeadlessLoop(options, renderer, [](FrameContext& f) {
    // Read after the callback returns, so frame 2 still counts: frames 0, 1 and 2 make 3.
    f.quitRequested = f.frameIndex == 2;
  });
  EXPECT_EQ(result.frames, 3u);
}

TEST(HeadlessRunnerTest, EngineSeesTheFramesInputAndRealTime) {
  Engine engine;
  HeadlessRenderer renderer;
  HeadlessRunOptions options;
  options.width = 800;
  options.height = 600;
  options.stepSeconds = 0.25;
  options.maxFrames = 3;
  options.script[1] = {FingerDown(10, 20)};
  std::vector<bool> fingerSeen;
  RunHeadlessLoop(options, renderer, [&](FrameContext& f) {
    TickEngine(engine, f);
    fingerSeen.push_back(engine.input().FindFinger(0) != nullptr);
  });
  // No lift is scripted, so the finger pressed in frame 1 is still held in frame 2.
  EXPECT_EQ(fingerSeen, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(engine.input().screenSize().x, 800);
  EXPECT_DOUBLE_EQ(engine.clock().unscaledTime, 0.5);
}

}  // namespace
}  // namespace vt
