#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "music/AnalysisCache.h"
#include "platform/DataDir.h"
#include "platform/Log.h"

namespace vt {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsCommandName(const CLI::App& app, const std::string& token) {
  return !app.get_subcommands([&token](const CLI::App* sub) { return sub->check_name(token); }).empty();
}

// "--width=800" names "--width".
std::string OptionName(const std::string& token) { return token.substr(0, token.find('=')); }

// The chosen command's words ("prefs get"), or "" for none.
std::string ChosenCommand(const CLI::App& app) {
  std::string words;
  for (const CLI::App* at = &app; !at->get_subcommands().empty();) {
    at = at->get_subcommands().front();
    if (!words.empty()) words += ' ';
    words += at->get_name();
  }
  return words;
}

std::string HelpHint(const std::string& command) {
  return "`vantorel " + (command.empty() ? std::string() : command + " ") + "--help`";
}

// The parser's complaint, said as the player would need it.
int ReportParseError(const CLI::ParseError& error, const CLI::App& app, const std::string& command) {
  const std::string what = error.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
    const std::string extras = what.substr(what.find(": ") + 2);
    if (extras.rfind('-', 0) == 0)
      return UsageError(command, "unknown option " + extras, HelpHint(command) + " lists the options it takes");
    if (command.empty())
      return UsageError("", "unknown command \"" + extras + "\"", "`vantorel help` lists the commands");
    return UsageError(command, "unexpected argument \"" + extras + "\"", HelpHint(command) + " shows how it is called");
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&error)) {
    const std::size_t at = what.find(" excludes ");
    return UsageError(command, what.substr(0, at) + " and " + what.substr(at + 10) + " do not go together",
                      "give one of them");
  }
  if (dynamic_cast<const CLI::RequiresError*>(&error)) {
    const std::size_t at = what.find(" requires ");
    return UsageError(command, what.substr(0, at) + " is only for " + what.substr(at + 10),
                      "give " + what.substr(at + 10) + " too, or leave " + what.substr(0, at) + " out");
  }
  if (dynamic_cast<const CLI::RequiredError*>(&error) && what.rfind("A subcommand is required", 0) == 0) {
    const CLI::App* at = &app;
    while (!at->get_subcommands().empty()) at = at->get_subcommands().front();
    std::string names;
    for (const CLI::App* sub : at->get_subcommands([](const CLI::App*) { return true; }))
      names += (names.empty() ? "" : ", ") + sub->get_name();
    return UsageError(command, "one of " + names + " is missing", HelpHint(command) + " says what each does");
  }
  const std::string required = " is required";
  if (dynamic_cast<const CLI::RequiredError*>(&error) && what.size() > required.size() &&
      what.compare(what.size() - required.size(), required.size(), required) == 0)
    return UsageError(command, what.substr(0, what.size() - required.size()) + " is missing",
                      HelpHint(command) + " shows how it is called");
  if (dynamic_cast<const CLI::ValidationError*>(&error) || dynamic_cast<const CLI::ConversionError*>(&error))
    return UsageError(command, what, HelpHint(command) + " says which values it takes");
  return UsageError(command, what, HelpHint(command) + " shows how it is called");
}

// Options of the top level that only the default command (play) takes: with
// another command they would do nothing, so they are refused.
int RefuseOptionsOfAnotherCommand(const CLI::App& app, const std::string& command,
                                  const std::vector<std::string>& ownOptions) {
  for (const CLI::Option* option : app.get_options()) {
    if (option->count() == 0 || Contains(ownOptions, option->get_name())) continue;
    return UsageError(command, option->get_name() + " is not an option of " + command,
                      "`vantorel " + command + " --help` lists its options");
  }
  return 0;
}

// `vantorel help [COMMAND...]` ("help prefs get" for a command's own commands).
int PrintHelp(const CLI::App& app, const std::vector<std::string>& words) {
  const CLI::App* at = &app;
  std::string path;  // the words found so far: "prefs"
  for (const std::string& word : words) {
    const auto found = at->get_subcommands([&word](const CLI::App* sub) { return sub->check_name(word); });
    const std::string asked = path.empty() ? word : path + " " + word;
    if (found.empty()) {
      return UsageError("help", "there is no command \"" + asked + "\"",
                        "`vantorel help" + (path.empty() ? "" : " " + path) + "` lists the commands");
    }
    at = found.front();
    path = asked;
  }
  const std::string usage = "vantorel" + (path.empty() ? "" : " " + path);
  std::fputs(at->get_formatter()->make_help(at, usage, CLI::AppFormatMode::Normal).c_str(), stdout);
  return 0;
}

// The authored content every command but help reads (the catalogue, the
// texts); without it nothing the game does can work.
bool ContentIsInstalled(const std::string& command) {
  std::error_code ec;
  const std::filesystem::path assets = AssetsDir();
  if (std::filesystem::is_directory(assets / "catalogue", ec)) return true;
  PrintCommandError(command, "the game's content is not installed in " + assets.string(),
                    "reinstall, or set VANTOREL_ASSETS");
  return false;
}

}  // namespace

std::vector<std::string> MoveOptionsAfterCommand(const CLI::App& app, const std::vector<std::string>& args,
                                                 const std::vector<std::string>& stay) {
  std::vector<std::string> kept, moved;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& token = args[i];
    if (token.empty() || token == "--" || token.front() != '-') {
      if (!IsCommandName(app, token) || moved.empty()) return args;
      std::vector<std::string> out = kept;
      out.push_back(token);
      out.insert(out.end(), moved.begin(), moved.end());
      out.insert(out.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      return out;
    }
    const std::string name = OptionName(token);
    const CLI::Option* option = app.get_option_no_throw(name);
    if (!option) return args;
    std::vector<std::string>& into = Contains(stay, name) ? kept : moved;
    into.push_back(token);
    const bool takesValue = option->get_type_size_max() > 0 && token.find('=') == std::string::npos;
    if (takesValue && i + 1 < args.size()) into.push_back(args[++i]);
  }
  return args;
}

int RunCommandLine(int argc, char** argv) {
  CLI::App app{"Vantorel: a music game that flies your songs at you.", "vantorel"};
  app.set_version_flag("--version", std::string("vantorel ") + VT_VERSION);
  GlobalOptions global;
  app.add_option("--data-dir", global.dataDir, "Folder of saved progress, settings and caches")
      ->default_str(DefaultDataDir().string());
  const std::vector<std::string> gameOptions = {"--data-dir", "--version"};
  app.require_subcommand(0, 1);
  app.fallthrough();

  std::map<std::string, std::function<int()>> actions;
  std::map<std::string, bool> needsContent;
  std::function<int()> defaultAction;
  bool defaultNeedsContent = true;
  for (const auto& command : RegisteredCommands()) {
    CLI::App* sub = app.add_subcommand(command.name, command.description);
    sub->fallthrough();
    actions[command.name] = command.setup(*sub, global);
    needsContent[command.name] = command.needsContent;
    if (command.isDefault) {
      defaultAction = command.setup(app, global);
      defaultNeedsContent = command.needsContent;
    }
  }
  CLI::App* help = app.add_subcommand("help", "Print the commands, or the options of one");
  std::vector<std::string> helpTopic;
  help->add_option("COMMAND", helpTopic, "The command whose options to print (prefs get: a command's own)");

  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  args = MoveOptionsAfterCommand(app, args, gameOptions);
  std::reverse(args.begin(), args.end());
  try {
    app.parse(std::move(args));
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);  // --help, --version
    return ReportParseError(error, app, ChosenCommand(app));
  }

  const std::string command = ChosenCommand(app);
  if (help->parsed()) return PrintHelp(app, helpTopic);
  const std::string name = command.substr(0, command.find(' '));
  if (!name.empty()) {
    if (const int refused = RefuseOptionsOfAnotherCommand(app, name, gameOptions)) return refused;
  }
  const bool wantsContent = name.empty() ? defaultNeedsContent : needsContent[name];
  if (wantsContent && !ContentIsInstalled(name)) return kExitFailure;

  const std::filesystem::path dataDir = global.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(global.dataDir);
  if (dataDir.empty())
    return CommandFailure(name, "no folder for the saved progress: " + NoDefaultDataDirReason(),
                          "set HOME or give --data-dir DIR");
  if (!SetDataDir(dataDir)) return kExitFailure;
  // The log's lines are the developers' (vantorel.log); stderr keeps to what
  // the player needs, unless there is no log file to hold them.
  if (OpenLogFile(StateDir().string())) SetLogToStderr(false);
  AnalysisCache().RemoveStaleTempFiles();

  if (const auto action = actions.find(name); action != actions.end()) return action->second();
  return defaultAction ? defaultAction() : 0;
}

}  // namespace vt
