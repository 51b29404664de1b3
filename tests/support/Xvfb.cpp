#include "Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace vt::test {
namespace {

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  // The <= lets a PATH ending in ':' yield a last empty entry, which makes the candidate a bare
  // name in the current directory.
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

}  // namespace

ScopedXvfb::ScopedXvfb(int width, int height) {
  std::string xvfb = FindOnPath("Xvfb");
  if (xvfb.empty()) {
    problem_ = "Xvfb is not installed";
    return;
  }
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    problem_ = "no pipe";
    return;
  }
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // -r: no key autorepeat. A busy machine can hold up xdotool between a key's
  // press and its release past the server's repeat delay, and the server
  // would then type the letter again; the tests' keys are taps, never holds.
  std::vector<std::string> args = {xvfb, "-displayfd", "3", "-screen", "0", screen,
                                   "-nolisten", "tcp", "-noreset", "-r"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The server keeps none of the test's descriptors (an output pipe kept open
  // would hold up whoever reads the test's output, ctest or a death test) and
  // is stopped when the test process ends, even by a crash or std::exit that
  // runs no destructor. Only async-signal-safe calls between fork and exec.
  const pid_t parent = getpid();
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);  // the parent went before the line above
    if (devNull < 0 || dup2(devNull, 1) < 0 || dup2(devNull, 2) < 0) _exit(127);
    // Descriptor 3 reports the display (dup2 onto itself would keep close-on-exec).
    if (fds[1] == 3 ? fcntl(3, F_SETFD, 0) < 0 : dup2(fds[1], 3) < 0) _exit(127);
    closefrom(4);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (devNull >= 0) close(devNull);
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    problem_ = "cannot start Xvfb";
    return;
  }
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (poll(&p, 1, 30000) > 0) {  // a loaded machine starts it slowly
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number.push_back(c);
  }
  close(fds[0]);
  if (number.empty()) {
    problem_ = "Xvfb did not report a display";
    return;
  }
  display_ = ":" + number;
  if (const char* old = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    previousDisplay_ = old;
  }
  setenv("DISPLAY", display_.c_str(), 1);
}

ScopedXvfb::~ScopedXvfb() {
  // The check matters because kill with pid -1 would signal every process the user may signal. A
  // server that started but reported no display is stopped here too.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (!display_.empty()) {
    if (hadDisplay_) {
      setenv("DISPLAY", previousDisplay_.c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
  }
}

}  // namespace vt::test
