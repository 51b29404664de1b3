#pragma once
// A private X server for tests that open a window: starts Xvfb on a display
// number it picks itself (-displayfd, so parallel tests never collide), points
// DISPLAY at it while alive, and stops it on destruction, or when the thread
// that made it ends (a crash, std::exit in a death test): construct it on the
// test's main thread. Started() is false when Xvfb is not installed or did not
// come up; tests then GTEST_SKIP. Its keyboard never autorepeats (a key held
// by a stalled xdotool stays one press).
#include <string>
#include <sys/types.h>

namespace vt::test {

class ScopedXvfb {
 public:
  explicit ScopedXvfb(int width = 640, int height = 480);
  ~ScopedXvfb();
  ScopedXvfb(const ScopedXvfb&) = delete;
  ScopedXvfb& operator=(const ScopedXvfb&) = delete;

  bool Started() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }  // ":123"
  const std::string& Problem() const { return problem_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
  std::string problem_;
};

}  // namespace vt::test
