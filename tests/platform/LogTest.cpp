/*
 * Checks that a capture sees logged lines with their levels, and that a full log file is moved
 * aside to a numbered one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"

namespace vt {
namespace {

TEST(Log, CaptureSeesLinesWithTheirLevels) {
  ScopedLogCapture capture;
  LogInfo("song loaded");
  LogWarning("chart piece skipped");
  LogError("cannot open file");
  EXPECT_TRUE(capture.Contains("chart piece"));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(Log, FileRotatesPastItsLimit) {
  auto dir = std::filesystem::temp_directory_path() / "vt-log-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  SetLogToStderr(false);
  ASSERT_TRUE(OpenLogFile(dir.string(), 100));
  // Twenty lines of 35 characters make at least 700 bytes, far past the limit of 100, so rotation
  // must happen.
  for (int i = 0; i < 20; ++i) LogInfo("a line long enough to fill the file");
  CloseLogFile();
  SetLogToStderr(true);
  EXPECT_TRUE(std::filesystem::exists(dir / "vantorel.log.1"));
  EXPECT_LE(std::filesystem::file_size(dir / "vantorel.log"), 200u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vt
