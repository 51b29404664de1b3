#pragma once
// A stand-in for the desktop's helper programs: records every argument list
// and answers from a script keyed by the program's first arguments.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/ProcessRunner.h"

namespace vt {

class FakeProcessRunner : public ProcessRunner {
 public:
  // Answers for a command line starting with `prefix` (its words joined by
  // blanks); the longest matching prefix wins; none: the program is missing.
  std::map<std::string, ProcessResult> answers;
  std::vector<std::vector<std::string>> runs;

  std::optional<ProcessResult> Run(const std::vector<std::string>& argv) override {
    runs.push_back(argv);
    const std::string line = Join(argv);
    std::optional<ProcessResult> best;
    std::size_t bestLength = 0;
    for (const auto& [prefix, result] : answers) {
      if (line.starts_with(prefix) && prefix.size() >= bestLength) {
        best = result;
        bestLength = prefix.size();
      }
    }
    return best;
  }

  static std::string Join(const std::vector<std::string>& argv) {
    std::string line;
    for (const std::string& a : argv) line += (line.empty() ? "" : " ") + a;
    return line;
  }
  // The runs whose line starts with `prefix`.
  std::vector<std::vector<std::string>> RunsOf(const std::string& prefix) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : runs)
      if (Join(r).starts_with(prefix)) out.push_back(r);
    return out;
  }
};

}  // namespace vt
