#pragma once
// What a command says on stderr when it cannot do what it was asked: one
// line, "vantorel COMMAND: WHAT — WHAT TO DO", and its exit code: 2 for a
// wrong usage (an unknown command, option or value), 1 for a failure (a
// file that does not play, a download that did not complete).
#include <string>
#include <string_view>

namespace vt {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// `command` is the command's name ("play", "prefs get"); empty for the game
// itself. Control bytes in the texts are shown as \xNN. `todo` may be empty when there is nothing the player can do.
void PrintCommandError(std::string_view command, std::string_view what, std::string_view todo);

// "see <the log file's path>", for a failure whose cause only the log holds.
std::string SeeTheLog();

// PrintCommandError, then the exit code.
int UsageError(std::string_view command, std::string_view what, std::string_view todo);
int CommandFailure(std::string_view command, std::string_view what, std::string_view todo = {});

}  // namespace vt
