// The vibrator (a gamepad's rumble on the desktop) and opening web addresses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"
#include "platform/device/Vibrate.h"
#include "support/FakeVibrator.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

TEST(VibrateTest, RumblesOnlyAConnectedGamepad) {
  EXPECT_FALSE(Vibrate::AndroidVibrate(20)) << "no vibrator outside a window";
  FakeVibrator pad;
  ScopedVibrator installed(&pad);
  pad.connected = false;
  EXPECT_FALSE(Vibrate::AndroidVibrate(20));
  pad.connected = true;
  EXPECT_TRUE(Vibrate::AndroidVibrate(20));
  EXPECT_FALSE(Vibrate::AndroidVibrate(0));
  const std::int64_t pattern[] = {100, 30, 50, 40, 10};  // off, on, off, on, off
  EXPECT_TRUE(Vibrate::AndroidVibrate(pattern, -1));
  ASSERT_EQ(pad.rumbles.size(), 2u);
  EXPECT_EQ(pad.rumbles[0].milliseconds, 20);
  EXPECT_EQ(pad.rumbles[1].milliseconds, 70) << "a pattern's on times as one rumble";
}

TEST(VibrateTest, AScopedVibratorPutsThePreviousOneBack) {
  FakeVibrator outer, inner;
  ScopedVibrator a(&outer);
  {
    ScopedVibrator b(&inner);
    EXPECT_EQ(Vibrate::CurrentVibrator(), &inner);
  }
  EXPECT_EQ(Vibrate::CurrentVibrator(), &outer);
}

class RecordingOpener : public UrlOpener {
 public:
  bool answer = true;
  std::vector<std::string> opened;
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return answer;
  }
};

TEST(UrlTest, OnlyPlainWebAddressesReachTheBrowser) {
  EXPECT_FALSE(Url::Open("https://store.test/app")) << "no opener outside a window";
  RecordingOpener opener;
  ScopedUrlOpener installed(&opener);
  struct Case {
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.vantorel.game", true},
      {"http://store.test/app", true},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"https://", false},
      {"https://store.test/a b", false},
      {"https://store.test/\nrm", false},
      {"javascript:alert(1)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    opener.opened.clear();
    EXPECT_EQ(Url::Open(c.url), c.opens);
    EXPECT_EQ(opener.opened.size(), c.opens ? 1u : 0u);
  }
  opener.answer = false;
  EXPECT_FALSE(Url::Open("https://store.test/app")) << "a browser that does not start is a failure";
}

// The desktop's opener believes xdg-open's exit status: a failed open is
// no open, so the store page's rated flag is not kept for it.
TEST(UrlTest, TheDesktopOpenerCountsOnlyAnXdgOpenThatSucceeded) {
  test::ScopedTempDir bin("vt-xdg-open");
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath ? oldPath : "";
  struct Case {
    const char* name;
    const char* script;  // empty: no xdg-open at all
    bool opens;
  };
  const Case cases[] = {
      {"opened", "exit 0", true},
      {"no handler for the address", "exit 4", false},
      {"killed", "kill -9 $$", false},
      {"a browser it waits on", "sleep 3; exit 0", true},
      {"not installed", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path dir = bin.path() / c.name;
    std::filesystem::create_directories(dir);
    if (*c.script) {
      std::ofstream(dir / "xdg-open") << "#!/bin/sh\n" << c.script << "\n";
      std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    }
    // /bin for the script's shell and its sleep; nothing else that may hold an xdg-open.
    setenv("PATH", (dir.string() + ":/bin").c_str(), 1);
    if (!*c.script && std::filesystem::exists("/bin/xdg-open")) {
      setenv("PATH", dir.string().c_str(), 1);
    }
    EXPECT_EQ(DesktopUrlOpener().Open("https://store.test/app"), c.opens);
  }
  setenv("PATH", savedPath.c_str(), 1);
}

// The pictures folder a saved picture went to opens in the file manager,
// through the same opener; nothing but an existing folder does.
TEST(UrlTest, AnExistingFolderOpensAsItsFileAddress) {
  const std::filesystem::path base = std::filesystem::temp_directory_path() / "vt-open folder #ü";
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  EXPECT_FALSE(Url::OpenFolder(base)) << "no opener outside a window";
  RecordingOpener opener;
  ScopedUrlOpener installed(&opener);
  ASSERT_TRUE(Url::OpenFolder(base));
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], Url::FileAddress(base));
  EXPECT_TRUE(opener.opened[0].ends_with("/vt-open%20folder%20%23%C3%BC")) << opener.opened[0];
  EXPECT_TRUE(opener.opened[0].starts_with("file:///"));
  opener.opened.clear();
  EXPECT_FALSE(Url::OpenFolder(base / "missing"));
  std::ofstream(base / "picture.png") << "png";
  EXPECT_FALSE(Url::OpenFolder(base / "picture.png")) << "a file is not shown";
  EXPECT_TRUE(opener.opened.empty());
  opener.answer = false;
  EXPECT_FALSE(Url::OpenFolder(base)) << "a file manager that does not start is a failure";
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace vt
