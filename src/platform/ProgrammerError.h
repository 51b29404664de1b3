#pragma once
// The first tier of failure: a programmer's mistake the code can name (two
// live managers of one kind, a manager missing where one is required). The
// message goes to the log as an error line, then the handler runs. The default
// handler stops the program (abort) in a debug build, and in any build run
// with VT_STRICT_CHECKS set to a value other than 0 (the tests set it, so such
// a mistake fails the test, the game's own process included); otherwise the
// game goes on past the mistake.
#include <functional>
#include <string_view>

namespace vt {

using ProgrammerErrorHandler = std::function<void(std::string_view message)>;

void ReportProgrammerError(std::string_view message);

// Replaces the handler; an empty one restores the default. Returns the handler
// it replaces (empty for the default).
ProgrammerErrorHandler SetProgrammerErrorHandler(ProgrammerErrorHandler handler);

}  // namespace vt
