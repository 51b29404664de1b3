#pragma once
// Collects the programmer errors reported while alive instead of letting them
// stop the test (the tests run with VT_STRICT_CHECKS=1, so an uncaught one
// aborts the test). For tests that make the mistake on purpose.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProgrammerError.h"

namespace vt::test {

class ProgrammerErrorCapture {
 public:
  ProgrammerErrorCapture()
      : previous_(SetProgrammerErrorHandler([this](std::string_view message) { messages.emplace_back(message); })) {}
  ~ProgrammerErrorCapture() { SetProgrammerErrorHandler(std::move(previous_)); }
  ProgrammerErrorCapture(const ProgrammerErrorCapture&) = delete;
  ProgrammerErrorCapture& operator=(const ProgrammerErrorCapture&) = delete;

  std::vector<std::string> messages;

 private:
  ProgrammerErrorHandler previous_;
};

}  // namespace vt::test
