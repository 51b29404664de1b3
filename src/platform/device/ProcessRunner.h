#pragma once
// Running a helper program of the desktop (systemd-run, systemctl, gdbus)
// straight from an argument list: no shell ever sees the arguments, so a path
// or a text with blanks, quotes or semicolons is passed as it is.
#include <optional>
#include <string>
#include <vector>

namespace vt {

struct ProcessResult {
  int exitCode = 0;
  std::string output;  // what it wrote to stdout and stderr, capped
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // argv[0] is looked up on PATH. None when the program could not be started.
  virtual std::optional<ProcessResult> Run(const std::vector<std::string>& argv) = 0;
};

// The real runner: posix_spawnp with a pipe, waiting at most `timeoutSeconds`
// (the child is killed past it, and the run counts as failed).
class SpawnProcessRunner : public ProcessRunner {
 public:
  explicit SpawnProcessRunner(double timeoutSeconds = 10) : timeoutSeconds_(timeoutSeconds) {}
  std::optional<ProcessResult> Run(const std::vector<std::string>& argv) override;

 private:
  double timeoutSeconds_;
};

}  // namespace vt
