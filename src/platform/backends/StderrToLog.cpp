#include "platform/backends/StderrToLog.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/Log.h"

namespace vt {
namespace {

constexpr std::size_t kMaxKeptBytes = 16 * 1024;
constexpr int kMaxLoggedLines = 20;

void LogHeld(std::string_view source, int held) {
  std::string text(kMaxKeptBytes, '\0');
  const ssize_t got = ::pread(held, text.data(), text.size(), 0);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  int lines = 0, dropped = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) {
      if (lines < kMaxLoggedLines) LogInfo(std::string(source) + ": " + text.substr(start, end - start));
      else ++dropped;
      ++lines;
    }
    start = end + 1;
  }
  if (dropped > 0) LogInfo(std::string(source) + ": " + std::to_string(dropped) + " more lines");
}

}  // namespace

void StderrToLog(std::string_view source, const std::function<void()>& call) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::fflush(stderr);
  const int held = ::memfd_create("vantorel-stderr", MFD_CLOEXEC);
  const int saved = held >= 0 ? ::dup(STDERR_FILENO) : -1;
  if (saved < 0 || ::dup2(held, STDERR_FILENO) < 0) {
    if (saved >= 0) ::close(saved);
    if (held >= 0) ::close(held);
    call();
    return;
  }
  call();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  LogHeld(source, held);
  ::close(held);
}

}  // namespace vt
