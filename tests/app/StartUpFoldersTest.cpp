// What the game does with its folders before any command runs: where the
// data goes when the environment names no home, and the cleaning of what a
// killed process left in the caches.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// `vantorel ARGS...` run from `cwd` with HOME and the XDG variables unset,
// then `set` given.
test::CommandRun RunWithoutHome(const fs::path& cwd, const std::vector<std::string>& set,
                                const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"/usr/bin/env", "-C", cwd.string(), "-u", "HOME", "-u", "XDG_DATA_HOME",
                                   "-u", "XDG_CACHE_HOME", "-u", "XDG_STATE_HOME"};
  argv.insert(argv.end(), set.begin(), set.end());
  argv.push_back(VT_APP_PATH);
  argv.insert(argv.end(), args.begin(), args.end());
  return test::RunCommand(argv);
}

TEST(StartUpFoldersTest, WithoutAHomeTheGameSaysSoAndStopsUnlessADataDirIsGiven) {
  test::ScopedTempDir root("vt-nohome");
  const fs::path cwd = root.path() / "cwd";
  fs::create_directories(cwd);
  struct Case {
    const char* name;
    std::vector<std::string> set;
    std::vector<std::string> args;
    int exitCode;
    fs::path data;  // where settings.db must be afterwards; empty: nowhere
  };
  const std::string xdg = (root.path() / "xdg").string();
  const Case cases[] = {
      {"no home", {}, {"prefs", "set", "p_gold", "int", "5"}, 1, {}},
      {"relative XDG_DATA_HOME", {"XDG_DATA_HOME=rel"}, {"prefs", "set", "p_gold", "int", "5"}, 1, {}},
      {"absolute XDG_DATA_HOME", {"XDG_DATA_HOME=" + xdg}, {"prefs", "set", "p_gold", "int", "5"}, 0,
       root.path() / "xdg/vantorel"},
      {"--data-dir", {}, {"--data-dir", (root.path() / "own").string(), "prefs", "set", "p_gold", "int", "5"}, 0,
       root.path() / "own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::CommandRun run = RunWithoutHome(cwd, c.set, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.data.empty()) {
      EXPECT_NE(run.err.find("HOME is not set"), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
    } else {
      EXPECT_TRUE(fs::exists(c.data / "settings.db"));
    }
    EXPECT_TRUE(fs::is_empty(cwd)) << "nothing goes to the current folder";
    EXPECT_FALSE(fs::exists(root.path() / "cwd/rel"));
  }
}

TEST(StartUpFoldersTest, AnalysesLeftHalfWrittenByAKilledProcessAreRemovedAtStart) {
  test::ScopedTempDir root("vt-stale-analysis");
  const fs::path cache = root.path() / "data/AnalysisCache";
  fs::create_directories(cache);
  const fs::path stale = cache / "0123456789abcdef-v2.bin.tmp-00aa11bb";
  const fs::path live = cache / "fedcba9876543210-v2.bin.tmp-22cc33dd";
  std::ofstream(stale) << "half";
  std::ofstream(live) << "half";
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));

  const test::CommandRun run = test::RunApp({"--data-dir", (root.path() / "data").string(), "prefs", "dump"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live)) << "another process may be writing it now";
}

}  // namespace
}  // namespace vt
