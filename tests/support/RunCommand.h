#pragma once
// Runs a program as a child process with an argument vector (no shell, so
// paths with blanks or quotes pass through as they are), with stdout and
// stderr captured apart and the exit code returned (-1 when the child did not
// exit normally or could not be started). RunApp runs the built `vantorel`.
// ScopedTempDir is a fresh directory under the system temp dir, removed with
// everything in it on destruction.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vt::test {

struct CommandRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Extra environment variables set in the child only, as name and value.
using CommandEnv = std::vector<std::pair<std::string, std::string>>;

// argv[0] is the program's path.
CommandRun RunCommand(const std::vector<std::string>& argv, const CommandEnv& env = {});

#ifdef VT_APP_PATH
// `vantorel ARGS...`
inline CommandRun RunApp(std::vector<std::string> args, const CommandEnv& env = {}) {
  args.insert(args.begin(), VT_APP_PATH);
  return RunCommand(args, env);
}
#endif

class ScopedTempDir {
 public:
  // `prefix` starts the directory's name ("vt-prefs-cmd").
  explicit ScopedTempDir(const std::string& prefix);
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vt::test
