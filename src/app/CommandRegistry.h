#pragma once
// Subcommands of the one `vantorel` binary register themselves here from their
// own files (a static CommandRegistration), so adding one touches no other file.
#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace vt {

// Options every subcommand shares, filled in by main before a command runs.
struct GlobalOptions {
  std::string dataDir;
};

struct Command {
  std::string name;
  std::string description;
  // Adds the subcommand's options to `sub`; returns the action run when the
  // subcommand is chosen. The action's result is the process exit code.
  // For the command that runs when no subcommand is named (play), setup is
  // called a second time on the top-level app, so keep option storage inside
  // the returned action (a shared_ptr captured by it), not in statics.
  std::function<std::function<int()>(CLI::App& sub, GlobalOptions& global)> setup;
  bool isDefault = false;
  // False for the commands that work without the game's installed content
  // (the catalogue, the texts): writing the icon, the settings store.
  bool needsContent = true;
};

void RegisterCommand(Command command);
const std::vector<Command>& RegisteredCommands();

struct CommandRegistration {
  explicit CommandRegistration(Command command) { RegisterCommand(std::move(command)); }
};

}  // namespace vt
