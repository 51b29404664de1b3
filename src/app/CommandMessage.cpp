#include "app/CommandMessage.h"

#include <cstdio>
#include <string>

#include "platform/DataDir.h"
#include "platform/LogRedaction.h"

namespace vt {

void PrintCommandError(std::string_view command, std::string_view what, std::string_view todo) {
  std::string line = "vantorel";
  if (!command.empty()) line.append(" ").append(command);
  // File names and other outside texts in it are shown, not obeyed by the terminal.
  line.append(": ").append(EscapeControlBytes(what));
  if (!todo.empty()) line.append(" — ").append(EscapeControlBytes(todo));
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string SeeTheLog() { return "see " + (StateDir() / "vantorel.log").string(); }

int UsageError(std::string_view command, std::string_view what, std::string_view todo) {
  PrintCommandError(command, what, todo);
  return kExitUsage;
}

int CommandFailure(std::string_view command, std::string_view what, std::string_view todo) {
  PrintCommandError(command, what, todo);
  return kExitFailure;
}

}  // namespace vt
