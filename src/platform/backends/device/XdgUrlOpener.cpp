#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/device/UrlOpener.h"

extern char** environ;

namespace vt {
namespace {

// xdg-open hands the address to the desktop's browser and exits with its
// verdict; only a zero exit counts as opened. One still running after a
// short while has started a browser that it waits on (a desktop without its
// own opener), which counts as opened too; it is reaped when it ends.
class XdgUrlOpener : public UrlOpener {
 public:
  static constexpr std::chrono::milliseconds kVerdictWait{1500};

  bool Open(const std::string& url) override {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {0, 1, 2}) {
      posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    char program[] = "xdg-open";
    std::string address = url;
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      LogError(spawned == ENOENT ? std::string("No browser opener on this desktop: xdg-open is not installed (it "
                                               "comes with the xdg-utils package)")
                                 : std::string("xdg-open could not be started: ") + std::strerror(spawned));
      return false;
    }
    const auto until = std::chrono::steady_clock::now() + kVerdictWait;
    for (;;) {
      int status = 0;
      const pid_t done = ::waitpid(pid, &status, WNOHANG);
      if (done == pid) {
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        LogError("xdg-open could not open the address (" +
                 (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                    : std::string("ended by a signal")) +
                 ")");
        return false;
      }
      if (done < 0 && errno != EINTR) return false;
      if (std::chrono::steady_clock::now() >= until) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
    return true;
  }
};

}  // namespace

UrlOpener& DesktopUrlOpener() {
  static XdgUrlOpener opener;
  return opener;
}

}  // namespace vt
