// Where the player's files go: the XDG base directories (data, cache, state),
// --data-dir holding all three, and the caches and log an older version kept
// in the data dir moved out once, never over something already there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/DataDir.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void Set(const std::string& name, std::optional<std::string> value) {
    if (!saved_.count(name)) {
      const char* old = getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DataDir();
    env_.Set("HOME", home_.path().string());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) env_.Set(name, std::nullopt);
  }
  // Back to the folder the program had, while HOME still names the
  // throwaway home: nothing of the real home is moved.
  void TearDown() override { SetDataDir(saved_); }

  test::ScopedTempDir home_{"vt-datadir"};
  ScopedEnv env_;
  fs::path saved_;
};

TEST_F(DataDirTest, DefaultsFollowTheXdgVariablesElseTheHomeFolder) {
  const fs::path h = home_.path();
  struct Case {
    const char* name;
    std::optional<std::string> xdgData, xdgCache, xdgState;
    fs::path data, cache, state;
  };
  const Case cases[] = {
      {"unset", std::nullopt, std::nullopt, std::nullopt, h / ".local/share/vantorel", h / ".cache/vantorel",
       h / ".local/state/vantorel"},
      {"set", "/x/data", "/x/cache", "/x/state", "/x/data/vantorel", "/x/cache/vantorel", "/x/state/vantorel"},
      {"empty or relative ones are ignored", "", "rel/cache", std::nullopt, h / ".local/share/vantorel",
       h / ".cache/vantorel", h / ".local/state/vantorel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env_.Set("XDG_DATA_HOME", c.xdgData);
    env_.Set("XDG_CACHE_HOME", c.xdgCache);
    env_.Set("XDG_STATE_HOME", c.xdgState);
    EXPECT_EQ(DefaultDataDir(), c.data);
    EXPECT_EQ(DefaultCacheDir(), c.cache);
    EXPECT_EQ(DefaultStateDir(), c.state);
  }
}

// Never the current folder: with no usable home, only absolute XDG paths
// name a folder, and with no data folder at all the reason says why.
TEST_F(DataDirTest, WithoutAnAbsoluteHomeOnlyAbsoluteXdgPathsNameAFolder) {
  struct Case {
    const char* name;
    std::optional<std::string> home, xdgData, xdgCache;
    fs::path data, cache;
    const char* reason;
  };
  const Case cases[] = {
      {"no home", std::nullopt, std::nullopt, std::nullopt, {}, {}, "HOME is not set"},
      {"empty home", "", std::nullopt, std::nullopt, {}, {}, "HOME is not set"},
      {"relative home", "me", "rel/data", std::nullopt, {}, {}, "HOME is not an absolute path"},
      {"no home, absolute data", std::nullopt, "/x/data", "cache", "/x/data/vantorel", {}, ""},
      {"no home, absolute cache", std::nullopt, std::nullopt, "/x/cache", {}, "/x/cache/vantorel", "HOME is not set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env_.Set("HOME", c.home);
    env_.Set("XDG_DATA_HOME", c.xdgData);
    env_.Set("XDG_CACHE_HOME", c.xdgCache);
    EXPECT_EQ(DefaultDataDir(), c.data);
    EXPECT_EQ(DefaultCacheDir(), c.cache);
    EXPECT_TRUE(DefaultStateDir().empty());
    EXPECT_EQ(NoDefaultDataDirReason().find(c.reason), 0u) << NoDefaultDataDirReason();
    if (c.data.empty()) {
      EXPECT_FALSE(SetDataDir(DefaultDataDir()));
    } else {
      EXPECT_TRUE(NoDefaultDataDirReason().empty());
    }
  }
  EXPECT_FALSE(fs::exists(fs::current_path() / ".vantorel"));
}

// With only XDG_DATA_HOME, the data dir holds the caches and the log.
TEST_F(DataDirTest, OnlyAnXdgDataHomeHoldsTheCachesAndTheLogToo) {
  env_.Set("HOME", std::nullopt);
  env_.Set("XDG_DATA_HOME", (home_.path() / "xdg").string());
  ASSERT_TRUE(SetDataDir(DefaultDataDir()));
  EXPECT_EQ(DataDir(), home_.path() / "xdg/vantorel");
  EXPECT_EQ(CacheDir(), DataDir());
  EXPECT_EQ(StateDir(), DataDir());
  // Back to the throwaway home before TearDown puts the old folder back.
  env_.Set("HOME", home_.path().string());
}

TEST_F(DataDirTest, TheDefaultDataDirBringsTheCacheAndStateDirsAnOtherFolderHoldsAll) {
  ASSERT_TRUE(SetDataDir(DefaultDataDir()));
  EXPECT_EQ(DataDir(), home_.path() / ".local/share/vantorel");
  EXPECT_EQ(CacheDir(), home_.path() / ".cache/vantorel");
  EXPECT_EQ(StateDir(), home_.path() / ".local/state/vantorel");
  EXPECT_TRUE(fs::is_directory(CacheDir()));
  EXPECT_TRUE(fs::is_directory(StateDir()));

  const fs::path own = home_.path() / "elsewhere";
  ASSERT_TRUE(SetDataDir(own));
  EXPECT_EQ(DataDir(), own);
  EXPECT_EQ(CacheDir(), own);
  EXPECT_EQ(StateDir(), own);
}

TEST_F(DataDirTest, OldCachesAndTheLogMoveOutOfTheDataDirOnce) {
  const fs::path data = DefaultDataDir();
  Write(data / "AnalysisCache/abc-v3.bin", "analysis");
  Write(data / "GameMusic/song.mp3", "song");
  Write(data / "vantorel.log", "old log");
  Write(data / "settings.db", "progress");
  ASSERT_TRUE(SetDataDir(data));
  EXPECT_EQ(Read(CacheDir() / "AnalysisCache/abc-v3.bin"), "analysis");
  EXPECT_EQ(Read(CacheDir() / "GameMusic/song.mp3"), "song");
  EXPECT_EQ(Read(StateDir() / "vantorel.log"), "old log");
  for (const char* gone : {"AnalysisCache", "GameMusic", "vantorel.log"}) EXPECT_FALSE(fs::exists(data / gone)) << gone;
  EXPECT_EQ(Read(data / "settings.db"), "progress") << "progress stays where it is";

  // A data dir that gains such a folder again (an older version run since)
  // keeps it: the newer one in the cache is not overwritten.
  Write(data / "GameMusic/song.mp3", "older copy");
  ASSERT_TRUE(SetDataDir(data));
  EXPECT_EQ(Read(CacheDir() / "GameMusic/song.mp3"), "song");
  EXPECT_EQ(Read(data / "GameMusic/song.mp3"), "older copy");
}

TEST_F(DataDirTest, AnOwnDataDirKeepsItsCachesAndLog) {
  const fs::path own = home_.path() / "own";
  Write(own / "GameMusic/song.mp3", "song");
  Write(own / "vantorel.log", "log");
  ASSERT_TRUE(SetDataDir(own));
  EXPECT_EQ(Read(own / "GameMusic/song.mp3"), "song");
  EXPECT_EQ(Read(own / "vantorel.log"), "log");
  EXPECT_FALSE(fs::exists(DefaultCacheDir()));
}

}  // namespace
}  // namespace vt
