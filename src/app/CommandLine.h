#pragma once
// The `vantorel` command line: its commands and options, the order they may
// come in, its exit codes and its messages.
//
// An option given before a command's name is the command's own, as if it
// came after it (`vantorel --quit-after 3 calibrate`); only the game's own
// options (--data-dir, --version) belong to no command. A wrong
// usage (an unknown command, option or value, options that do not go
// together, an option the command does not take) exits 2 with one line on
// stderr, "vantorel COMMAND: WHAT — WHAT TO DO"; a command that fails exits 1.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace vt {

// `args` (without the program's name) with the options that come before the
// first command's name moved right after it, in their order, except the
// options named in `stay`. `app` tells which options take a value; the
// arguments are left as they are when no command is named or an unknown
// option comes first (the parser then says what is wrong).
std::vector<std::string> MoveOptionsAfterCommand(const CLI::App& app, const std::vector<std::string>& args,
                                                 const std::vector<std::string>& stay);

// Parses the arguments, runs the chosen command and returns the exit code.
int RunCommandLine(int argc, char** argv);

}  // namespace vt
