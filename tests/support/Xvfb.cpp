/*
 * Finds Xvfb on PATH, spawns it with the write end of a pipe, and reads back the display number it
 * chose. DISPLAY is changed only after a number has arrived, and the old value is kept for the
 * destructor. Each failure leaves display_ empty and a reason in problem_.
 */
#include "Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

extern char** environ;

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
  if (pipe(fds) != 0) {
    problem_ = "no pipe";
    return;
  }
  // Only the read end is closed on exec; Xvfb must inherit the write end, whose number it gets in
  // -displayfd.
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  std::string fd = std::to_string(fds[1]);
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> args = {xvfb, "-displayfd", fd, "-screen", "0", screen,
                                   "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  int rc = posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy closed, read reports end of file if Xvfb exits early, instead of poll
  // waiting out its timeout.
  close(fds[1]);
  if (rc != 0) {
    pid_ = -1;
    close(fds[0]);
    problem_ = "cannot start Xvfb";
    return;
  }
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The ten seconds apply to each wait for a byte, not to the whole number.
  while (poll(&p, 1, 10000) > 0) {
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
