// The built game in a private X server, typed at through the X server's own
// keyboard (xdotool), as a player types: the first start's name question
// takes the typed letters (the platform's text input is on while the field
// is focused) and Enter stores the name. Skipped without Xvfb or xdotool.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "support/RunCommand.h"
#include "support/Xvfb.h"

namespace vt {
namespace {

using namespace std::chrono_literals;

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// Where xdotool is installed, or "" (the runner starts programs by path).
std::string XdotoolPath() {
  const test::CommandRun found = test::RunCommand({"/bin/sh", "-c", "command -v xdotool"});
  return found.exitCode == 0 ? Trimmed(found.out) : std::string();
}

class FirstNameWindowTest : public ::testing::Test {
 protected:
  std::string Pref(const char* key) {
    const test::CommandRun run = test::RunApp({"--data-dir", dir_.path().string(), "prefs", "get", key});
    return run.exitCode == 0 ? Trimmed(run.out) : std::string();
  }
  test::CommandRun Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), xdotool_);
    return test::RunCommand(args);
  }
  // Polls `done` every 200 ms for up to `seconds`.
  static bool WaitFor(const std::function<bool()>& done, int seconds) {
    for (int i = 0; i < seconds * 5; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(200ms);
    }
    return done();
  }

  // Starts a first start whose tutorial was seen, so the name is asked at
  // once, and waits for its window (window_) to ask it with the field
  // focused; false (a failure) when it never asked.
  bool StartAskingTheName() {
    EXPECT_EQ(test::RunApp({"--data-dir", dir_.path().string(), "prefs", "set", "tutorialseen", "int", "1"}).exitCode, 0);
    running_ = std::thread([this] {
      game_ = test::RunApp({"--data-dir", dir_.path().string(), "--width", "800", "--height", "600", "--quit-after", "40"},
                           {{"SDL_AUDIODRIVER", "dummy"}});
    });
    const bool asked = WaitFor(
        [&] {
          if (window_.empty()) window_ = Trimmed(Xdotool({"search", "--name", "^Vantorel$"}).out);
          return !window_.empty() && window_.find('\n') == std::string::npos && Pref("askname") == "1";
        },
        25);
    EXPECT_TRUE(asked) << "the first start's home, asking the name (window [" << window_ << "], askname ["
                       << Pref("askname") << "])";
    if (!asked) return false;
    std::this_thread::sleep_for(1s);  // a few frames with the field focused
    Xdotool({"windowfocus", "--sync", window_});
    return true;
  }
  // Closes the window as the desktop closes it; the game ends cleanly.
  void CloseAndExpectACleanEnd() {
    const std::string pid = window_.empty() ? "" : Trimmed(Xdotool({"getwindowpid", window_}).out);
    if (!pid.empty()) kill(std::stoi(pid), SIGTERM);
    if (running_.joinable()) running_.join();
    EXPECT_EQ(game_.exitCode, 0) << game_.err;
  }

  test::ScopedTempDir dir_{"vt-first-name"};
  std::string xdotool_ = XdotoolPath();
  test::CommandRun game_;
  std::thread running_;
  std::string window_;
};

TEST_F(FirstNameWindowTest, TypedLettersAndEnterStoreTheName) {
  test::ScopedXvfb xvfb(1024, 768);
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  if (xdotool_.empty()) GTEST_SKIP() << "xdotool is not installed";
  if (StartAskingTheName()) {
    Xdotool({"type", "--delay", "80", "Ana Lee"});
    Xdotool({"key", "--delay", "80", "BackSpace", "BackSpace", "BackSpace", "BackSpace"});
    std::this_thread::sleep_for(500ms);
    Xdotool({"key", "Return"});
    EXPECT_TRUE(WaitFor([this] { return Pref("p_name") == "Ana"; }, 10)) << "stored: [" << Pref("p_name") << "]";
    EXPECT_EQ(Pref("askname"), "0");
  }
  CloseAndExpectACleanEnd();
}

// A press on the popup off the field once took the focus away: the keys
// typed after it were lost.
TEST_F(FirstNameWindowTest, AClickInThePopupOffTheFieldLosesNoTypedKey) {
  test::ScopedXvfb xvfb(1024, 768);
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  if (xdotool_.empty()) GTEST_SKIP() << "xdotool is not installed";
  if (StartAskingTheName()) {
    Xdotool({"type", "--delay", "80", "Ana"});
    // A click on the popup's title, above the field, then on typing.
    Xdotool({"mousemove", "--window", window_, "400", "165"});
    Xdotool({"click", "1"});
    std::this_thread::sleep_for(300ms);
    Xdotool({"type", "--delay", "80", " Lee"});
    std::this_thread::sleep_for(500ms);
    Xdotool({"key", "Return"});
    EXPECT_TRUE(WaitFor([this] { return Pref("p_name") == "Ana Lee"; }, 10)) << "stored: [" << Pref("p_name") << "]";
    EXPECT_EQ(Pref("askname"), "0");
  }
  CloseAndExpectACleanEnd();
}

// A busy machine can stall the typist between a key's press and its release
// for longer than a key takes to repeat; the tap still types one letter.
TEST_F(FirstNameWindowTest, AKeyTapHeldUpByABusyMachineTypesOneLetter) {
  test::ScopedXvfb xvfb(1024, 768);
  if (!xvfb.Started()) GTEST_SKIP() << xvfb.Problem();
  if (xdotool_.empty()) GTEST_SKIP() << "xdotool is not installed";
  if (StartAskingTheName()) {
    Xdotool({"keydown", "a"});
    std::this_thread::sleep_for(1500ms);  // well past the X server's usual 660 ms repeat delay
    Xdotool({"keyup", "a"});
    std::this_thread::sleep_for(500ms);
    Xdotool({"key", "Return"});
    EXPECT_TRUE(WaitFor([this] { return Pref("p_name") == "a"; }, 10)) << "stored: [" << Pref("p_name") << "]";
  }
  CloseAndExpectACleanEnd();
}

}  // namespace
}  // namespace vt
