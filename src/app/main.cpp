// vantorel: the game, and its tools for players and content authors.
// `vantorel` alone plays; every subcommand has --help.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>

#include "app/CommandRegistry.h"
#include "music/AnalysisCache.h"
#include "platform/DataDir.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
  CLI::App app{"Vantorel: a music game that flies your songs at you."};
  app.set_version_flag("--version", std::string("vantorel ") + VT_VERSION);
  vt::GlobalOptions global;
  app.add_option("--data-dir", global.dataDir, "Folder of saved progress, settings and caches")
      ->default_str(vt::DefaultDataDir().string());
  app.require_subcommand(0, 1);
  app.fallthrough();

  std::map<std::string, std::function<int()>> actions;
  std::map<std::string, CLI::App*> subs;
  std::function<int()> defaultAction;
  for (const auto& command : vt::RegisteredCommands()) {
    CLI::App* sub = app.add_subcommand(command.name, command.description);
    sub->fallthrough();
    actions[command.name] = command.setup(*sub, global);
    subs[command.name] = sub;
    if (command.isDefault) defaultAction = command.setup(app, global);
  }

  CLI11_PARSE(app, argc, argv);

  const std::filesystem::path dataDir = global.dataDir.empty() ? vt::DefaultDataDir() : std::filesystem::path(global.dataDir);
  if (dataDir.empty()) {
    std::fprintf(stderr, "vantorel: no folder for the saved progress: %s; set HOME or give --data-dir DIR\n",
                 vt::NoDefaultDataDirReason().c_str());
    return 1;
  }
  if (!vt::SetDataDir(dataDir)) return 1;
  vt::OpenLogFile(vt::StateDir().string());
  vt::AnalysisCache().RemoveStaleTempFiles();

  for (const auto& [name, sub] : subs) {
    if (sub->parsed()) return actions[name]();
  }
  if (defaultAction) return defaultAction();
  std::fputs(app.help().c_str(), stdout);
  return 0;
}
