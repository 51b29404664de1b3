/*
 * Starts a child with fork and execv, its stdout and stderr going to two unlinked temp files that
 * the parent reads back after waitpid. Because these are files and not pipes, the child can write
 * any amount without the parent having to drain it meanwhile. An empty argv or a failed setup
 * returns the default CommandRun, with exit code -1 and empty texts. ScopedTempDir keeps an empty
 * path when mkdtemp fails, and its destructor then removes nothing.
 */
#include "support/RunCommand.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace vt::test {
namespace {

// An unlinked temp file: the child writes one stream into it, we read it back.
class CaptureFile {
 public:
  CaptureFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-capture-XXXXXX").string();
    fd_ = mkstemp(pattern.data());
    if (fd_ >= 0) unlink(pattern.c_str());
  }
  ~CaptureFile() {
    if (fd_ >= 0) close(fd_);
  }
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;

  int fd() const { return fd_; }

  std::string Read() const {
    std::string text;
    // The child's descriptor shares this file offset, which its writes left at the end, so rewind
    // before reading.
    if (fd_ < 0 || lseek(fd_, 0, SEEK_SET) < 0) return text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

 private:
  int fd_ = -1;
};

}  // namespace

CommandRun RunCommand(const std::vector<std::string>& argv, const CommandEnv& env) {
  CommandRun run;
  if (argv.empty()) return run;
  CaptureFile out, err;
  if (out.fd() < 0 || err.fd() < 0) return run;
  std::vector<char*> raw;
  for (const auto& a : argv) raw.push_back(const_cast<char*>(a.c_str()));
  raw.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) {
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (dup2(out.fd(), STDOUT_FILENO) < 0 || dup2(err.fd(), STDERR_FILENO) < 0) _exit(127);
    execv(raw[0], raw.data());
    // Reached only when execv fails; _exit keeps the child from running on as a second copy of the
    // test program.
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return run;
  }
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = out.Read();
  run.err = err.Read();
  return run;
}

ScopedTempDir::ScopedTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScopedTempDir::~ScopedTempDir() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace vt::test
