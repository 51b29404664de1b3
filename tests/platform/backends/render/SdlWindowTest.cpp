// Opens the real window on a private X server, draws a frame through the SDL
// renderer and reads the saved screenshot back.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "support/ScreenshotPixels.h"
#include "support/Xvfb.h"
#include "platform/app/AppRunner.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/backends/render/SdlRenderer.h"
#include "platform/backends/window/SdlWindow.h"

namespace vt {
namespace {

// Runs the SDL window and renderer against a virtual X display and judges them by pixels read back
// from saved PNG files. Some tests go through the whole windowed loop, with timed screenshots and
// exits; others create a window and a renderer directly. The PNGs go into a temporary directory
// named after the process id, so test processes running side by side do not share files. Where a
// test removes that directory, it does so last, after its final read.
std::filesystem::path TempPng(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("vt_window_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a machine without the X server skips
    // these tests and does not fail them.
    if (!xvfb_.Started()) GTEST_SKIP() << xvfb_.Problem();
  }
  // Built with the fixture, hence before SetUp, and torn down after the test. GoogleTest makes a
  // new fixture for each test, so each gets its own server.
  test::ScopedXvfb xvfb_{640, 480};
};

TEST_F(SdlWindowTest, RunsFramesAndSavesAScreenshotOfWhatWasDrawn) {
  auto png = TempPng("frame.png");
  RunOptions options;
  options.window.width = 320;
  options.window.height = 240;
  options.screenshotPath = png.string();
  options.screenshotAfterSeconds = 0.1;
  options.quitAfterSeconds = 0.3;
  std::vector<double> runAt;  // each frame's run time
  double firstDelta = -1, total = 0;
  int code = RunWindowedLoop(options, [&](FrameContext& f) {
    if (runAt.empty()) firstDelta = f.realDeltaSeconds;
    total += f.realDeltaSeconds;
    runAt.push_back(f.runSeconds);
    f.renderer.Clear({0, 0, 0, 255});
    f.renderer.FillRect({0, 0, 160, 240}, {255, 0, 0, 255});
    f.renderer.FillCircle({240, 120}, 40, {0, 0, 255, 255});
    f.renderer.DrawText("Vantorel 안녕", {170, 10}, {24, {255, 255, 255, 255}});
  });
  ASSERT_EQ(code, 0);
  EXPECT_EQ(firstDelta, 0.0);
  // Elapsed real time is handed over, not a fixed step: the deltas add up to
  // the run time, and the run ends on the first frame at or past 0.3 s,
  // however few frames a busy machine managed before it.
  ASSERT_GE(runAt.size(), 2u);
  EXPECT_NEAR(total, runAt.back() - runAt.front(), 1e-9);
  for (std::size_t i = 0; i + 1 < runAt.size(); ++i) EXPECT_LT(runAt[i], 0.3) << "frame " << i;
  EXPECT_GE(runAt.back(), 0.3);
  EXPECT_LT(runAt.back(), 3.0);

  test::Pixels shot = test::ReadPng(png);
  ASSERT_EQ(shot.width, 320);
  ASSERT_EQ(shot.height, 240);
  EXPECT_EQ(shot.At(80, 200), 0xFF0000u);
  EXPECT_EQ(shot.At(240, 120), 0x0000FFu);
  EXPECT_EQ(shot.At(300, 230), 0x000000u);
  std::set<std::uint32_t> colours(shot.rgb.begin(), shot.rgb.end());
  EXPECT_GT(colours.size(), 3u);  // the text's antialiasing adds greys
  std::filesystem::remove_all(png.parent_path());
}

// A stored size from a larger screen (or a hand-edited one) opens within this
// screen's room instead of failing to open or crawling.
TEST_F(SdlWindowTest, ASizeLargerThanTheScreenOpensWithinIt) {
  for (int size : {16384, 20000, 1 << 30}) {
    SCOPED_TRACE(size);
    WindowOptions options;
    options.width = size;
    options.height = size;
    auto window = SdlWindow::Create(options);
    ASSERT_NE(window, nullptr);
    const Vec2 shown = window->SizeInPoints();
    EXPECT_GT(shown.x, 0);
    EXPECT_LE(shown.x, 640);
    EXPECT_LE(shown.y, 480);
  }
}

TEST_F(SdlWindowTest, AScreenshotNeverReachedIsAFailure) {
  RunOptions options;
  options.window.width = 320;
  options.window.height = 240;
  options.screenshotPath = TempPng("late.png").string();
  // Falls after the quit at 0.1 s, so the loop ends with the screenshot still owed and returns 1.
  options.screenshotAfterSeconds = 5;
  options.quitAfterSeconds = 0.1;
  EXPECT_EQ(RunWindowedLoop(options, [](FrameContext& f) { f.renderer.Clear({}); }), 1);
  EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
}

// SIGTERM (a desktop logging out, `kill`) closes the window as the close
// button does, and one that comes after the window closed, while the game
// saves and shuts down, lets it finish. Each case runs in a child process:
// the request, once caught, holds for the rest of the process.
TEST_F(SdlWindowTest, ATerminationRequestClosesTheWindowAndNeverCutsTheShutdown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  RunOptions options;
  options.window.width = 320;
  options.window.height = 240;
  options.quitAfterSeconds = 30;
  EXPECT_EXIT(
      {
        bool sawQuit = false;
        const int code = RunWindowedLoop(options, [&](FrameContext& f) {
          if (f.frameIndex == 2) raise(SIGTERM);
          for (const InputEvent& e : f.events)
            if (e.type == InputEvent::Type::Window && e.window.kind == WindowEventKind::Quit) sawQuit = true;
          f.renderer.Clear({});
        });
        std::exit(code == 0 && sawQuit ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "")
      << "the request ends the loop cleanly, and the game sees it as a closed window";
  options.quitAfterSeconds = 0.2;
  EXPECT_EXIT(
      {
        RunWindowedLoop(options, [](FrameContext& f) { f.renderer.Clear({}); });
        raise(SIGTERM);  // the window is gone; the game would be saving now
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "")
      << "a request after the window closed lets the shutdown finish";
}

TEST_F(SdlWindowTest, F11AndAltEnterToggleFullscreenAndTheGameSeesOtherKeys) {
  auto press = [](SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&e);
  };
  RunOptions options;
  options.window.width = 320;
  options.window.height = 240;
  std::vector<bool> fullscreen;
  std::vector<Key> keys;
  int code = RunWindowedLoop(options, [&](FrameContext& f) {
    for (const InputEvent& e : f.events) {
      if (e.type == InputEvent::Type::KeyDown) keys.push_back(e.key);
    }
    // Recorded before this frame's key presses, so a change shows up at the next index at the
    // earliest.
    fullscreen.push_back(f.window.IsFullscreen());
    // An event pushed during frame 1 is handled when frame 2 gathers its input, hence
    // fullscreen[2] is true. Alt+Enter in frame 3 likewise undoes it by frame 4.
    if (f.frameIndex == 1) press(SDLK_F11, KMOD_NONE);
    if (f.frameIndex == 3) press(SDLK_RETURN, KMOD_LALT);
    if (f.frameIndex == 5) press(SDLK_RETURN, KMOD_NONE);
    f.renderer.Clear({});
    // Frames 0 to 7 make the 8 entries, and the plain Enter pushed in frame 5 has time to arrive.
    if (f.frameIndex == 7) f.quitRequested = true;
  });
  ASSERT_EQ(code, 0);
  ASSERT_EQ(fullscreen.size(), 8u);
  EXPECT_FALSE(fullscreen[1]);
  EXPECT_TRUE(fullscreen[2]);
  EXPECT_FALSE(fullscreen[4]);
  EXPECT_EQ(keys, std::vector<Key>{Key::Enter});  // only the plain Enter reaches the game
}

TEST_F(SdlWindowTest, TextFallsBackToCjkFontAndIsRasterisedOnce) {
  auto window = SdlWindow::Create({"test", 320, 240, false, false, {}});
  ASSERT_NE(window, nullptr);
  auto renderer = SdlRenderer::Create(*window, false);
  ASSERT_NE(renderer, nullptr);
  TextStyle style{32};
  // Without the CJK fallback each Hangul glyph would be a narrow missing-glyph box.
  EXPECT_GT(renderer->MeasureText("안녕", style).x, 1.6f * 32);
  EXPECT_GT(renderer->MeasureText("Xin chào", style).x, renderer->MeasureText("Xin", style).x);
  for (int frame = 0; frame < 5; ++frame) {
    renderer->Clear({});
    renderer->DrawText("SPEED UP", {10, 10}, style);
    renderer->DrawText("안녕하세요", {10, 60}, style);
    renderer->Present();
  }
  EXPECT_EQ(renderer->CachedTextCount(), 5u);  // three measured, two drawn, each once
}

TEST_F(SdlWindowTest, DrawnImagesAreUploadedAndShown) {
  auto window = SdlWindow::Create({"test", 320, 240, false, false, {}});
  ASSERT_NE(window, nullptr);
  auto renderer = SdlRenderer::Create(*window, false);
  ASSERT_NE(renderer, nullptr);
  std::vector<std::uint8_t> green(8 * 8 * 4);
  for (std::size_t i = 0; i < green.size(); i += 4) {
    green[i + 1] = 255;
    green[i + 3] = 255;
  }
  ImageId image = renderer->CreateImage(8, 8, green);
  ASSERT_TRUE(image);
  renderer->Clear({0, 0, 0, 255});
  renderer->DrawImage(image, {0, 0, 32, 64});
  auto png = TempPng("image.png");
  ASSERT_TRUE(renderer->SaveScreenshot(png.string()));
  test::Pixels shot = test::ReadPng(png);
  ASSERT_EQ(shot.width, 320);
  EXPECT_EQ(shot.At(10, 30), 0x00FF00u);
  EXPECT_EQ(shot.At(50, 30), 0x000000u);

  // Loaded once per path, with its real size; the headless renderer agrees on it.
  ImageId loaded = renderer->LoadImage(png.string());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(renderer->LoadImage(png.string()), loaded);
  EXPECT_EQ(renderer->ImageSize(loaded).x, 320);
  EXPECT_EQ(renderer->ImageSize(loaded).y, 240);
  HeadlessRenderer headless;
  EXPECT_EQ(headless.ImageSize(headless.LoadImage(png.string())).x, 320);
  EXPECT_FALSE(renderer->LoadImage((png.parent_path() / "missing.png").string()));
  std::filesystem::remove_all(png.parent_path());
}

// A picture clipped or scaled to a small size works its texture's edge out as
// a hair past 1 (or below 0); SDL refuses a whole draw for one such
// coordinate, and the picture vanished at some window sizes.
TEST_F(SdlWindowTest, ATextureCoordinateAHairPastTheEdgeStillDraws) {
  auto window = SdlWindow::Create({"test", 320, 240, false, false, {}});
  ASSERT_NE(window, nullptr);
  auto renderer = SdlRenderer::Create(*window, false);
  ASSERT_NE(renderer, nullptr);
  std::vector<std::uint8_t> green(8 * 8 * 4);
  for (std::size_t i = 0; i < green.size(); i += 4) {
    green[i + 1] = 255;
    green[i + 3] = 255;
  }
  ImageId image = renderer->CreateImage(8, 8, green);
  ASSERT_TRUE(image);
  const float past = 1.0f + 1e-6f, below = -1e-6f;
  const struct {
    const char* what;
    float u0, v0, u1, v1;
  } cases[] = {{"right edge past 1", 0, 0, past, 1},
               {"bottom edge past 1", 0, 0, 1, past},
               {"left edge below 0", below, 0, 1, 1},
               {"top edge below 0", 0, below, 1, 1}};
  auto png = TempPng("edge.png");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Color white{255, 255, 255, 255};
    const Vertex2D tl{{40, 40}, white, {c.u0, c.v0}}, tr{{120, 40}, white, {c.u1, c.v0}};
    const Vertex2D bl{{40, 120}, white, {c.u0, c.v1}}, br{{120, 120}, white, {c.u1, c.v1}};
    const Vertex2D quad[6] = {tl, tr, br, tl, br, bl};
    renderer->Clear({0, 0, 0, 255});
    renderer->DrawTriangles(quad, image, BlendMode::Alpha);
    ASSERT_TRUE(renderer->SaveScreenshot(png.string()));
    renderer->Present();
    test::Pixels shot = test::ReadPng(png);
    ASSERT_EQ(shot.width, 320);
    EXPECT_EQ(shot.At(80, 80), 0x00FF00u);
    EXPECT_EQ(shot.At(200, 80), 0x000000u);
  }
  std::filesystem::remove_all(png.parent_path());
}

}  // namespace
}  // namespace vt
