// The windowed commands from the command line, on a private X server: the
// window options given before the command's name run it as the README shows,
// and a first start keeps the game's own log lines off the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/RunCommand.h"
#include "support/Xvfb.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CommandLineWindowTest, WindowOptionsBeforeTheCommandTakeTheScreenshotAndQuit) {
  test::ScopedXvfb xvfb;
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  test::ScopedTempDir dir{"vt-command-line-window"};
  const fs::path shot = dir.path() / "calibrate.png";
  const test::CommandRun run = test::RunApp({"--data-dir", dir.path().string(), "--screenshot", shot.string(),
                                             "--after", "1", "--quit-after", "2", "calibrate"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::is_regular_file(shot)) << run.err;
}

TEST(CommandLineWindowTest, AFirstStartKeepsTheGamesOwnLinesInTheLog) {
  test::ScopedXvfb xvfb;
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  test::ScopedTempDir dir{"vt-first-start"};
  const test::CommandRun run = test::RunApp({"--data-dir", dir.path().string(), "play", "--quit-after", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* internal : {"error:", "warning:", "First Login Setup", "Equip Avatar", "Attribution", "ALSA"})
    EXPECT_EQ(run.err.find(internal), std::string::npos) << internal << " on stderr:\n" << run.err;
  const std::string log = ReadAll(dir.path() / "vantorel.log");
  EXPECT_NE(log.find("First Login Setup"), std::string::npos) << "the log keeps them";
}

}  // namespace
}  // namespace vt
