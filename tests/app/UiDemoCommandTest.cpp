// `vantorel ui-demo` opens its window under a private X server, draws the
// settings popup with an alert over it and writes a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/RunCommand.h"
#include "support/Xvfb.h"

namespace vt {
namespace {

TEST(UiDemoCommandTest, DrawsThePanelsAndSavesAScreenshot) {
  test::ScopedXvfb xvfb(1280, 720);
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("vt_ui_demo_" + std::to_string(::getpid()) + ".png");
  for (const char* show : {"all", "list"}) {
    SCOPED_TRACE(show);
    std::filesystem::remove(png);
    const test::CommandRun run =
        test::RunApp({"ui-demo", "--show", show, "--screenshot", png.string(), "--after", "0.3", "--quit-after", "0.5"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(std::filesystem::exists(png));
    // A drawn frame of panels and text compresses far worse than a blank one.
    EXPECT_GT(std::filesystem::file_size(png), 20000u);
  }
  std::filesystem::remove(png);
}

}  // namespace
}  // namespace vt
