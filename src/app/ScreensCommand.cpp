// `vantorel screens --out DIR` (for maintainers): opens every screen of the
// game in turn in its real window and writes one PNG a screen, numbered in
// the order they were shown and named after the screen (07-settings.png):
// the loading screen, the title, the song list on each genre tab, the mode
// picker, every panel and popup of home, the play's screens from the start
// prompt to the end panel's offer, and the calibration screen. Runs on a
// throwaway data dir unless --data-dir is given, so a player's progress is
// never read or changed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "app/GameFrame.h"
#include "app/GameSession.h"
#include "app/RunFlags.h"
#include "app/ScreenTour.h"
#include "platform/DataDir.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/AppRunner.h"

namespace vt {
namespace {

struct ScreensArgs {
  std::string out;
  std::string language;
  std::vector<std::string> only;
  std::uint64_t seed = 5;
  RunOptions run;
};

// A fresh folder under the system's temp dir, removed with the command.
class ThrowawayDataDir {
 public:
  ThrowawayDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantorel-screens-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ThrowawayDataDir() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

int RunScreens(const ScreensArgs& args, const GlobalOptions& global) {
  std::error_code error;
  std::filesystem::create_directories(args.out, error);
  if (error || !std::filesystem::is_directory(args.out)) {
    PrintCommandError("screens", "cannot write to " + args.out, "give --out a folder you can write to");
    return 1;
  }
  std::unique_ptr<ThrowawayDataDir> throwaway;
  if (global.dataDir.empty()) {
    throwaway = std::make_unique<ThrowawayDataDir>();
    if (throwaway->path().empty() || !SetDataDir(throwaway->path())) {
      PrintCommandError("screens", "no throwaway data folder could be made", "give --data-dir DIR");
      return 1;
    }
    OpenLogFile(StateDir().string());
  }
  GameSessionOptions options;
  options.headlessAudio = true;  // the tour is looked at, not listened to
  options.seed = args.seed;
  auto session = GameSession::Start(options);
  if (!session) return 1;
  if (!args.language.empty() && !Localization::GetInstance().SetCurrentLanguage(args.language)) {
    PrintCommandError("screens", "the game has no language \"" + args.language + "\"",
                      "`vantorel texts --languages` lists them");
    return kExitUsage;
  }
  int code = 0;
  {
    GameFrame frame(*session);
    ScreenTour tour(*session, args.out, args.only);
    code = RunWindowedLoop(args.run, [&](FrameContext& context) {
      tour.BeforeFrame(context);
      frame(context);
      if (tour.finished()) context.quitRequested = true;
    });
    for (const std::string& path : tour.saved()) std::printf("%s\n", path.c_str());
    for (const std::string& what : tour.hidden())
      PrintCommandError("screens", what + " hid itself again", "nothing to show now");
    for (const std::string& what : tour.failed()) PrintCommandError("screens", "not shown: " + what, SeeTheLog());
    if (!tour.failed().empty() || !tour.finished()) code = 1;
  }
  session.reset();
  PlayerPrefs::Close();
  CloseLogFile();
  return code;
}

CommandRegistration reg{Command{
    "screens", "Write a screenshot of every screen of the game into a folder (for maintainers)",
    [](CLI::App& sub, GlobalOptions& global) -> std::function<int()> {
      auto args = std::make_shared<ScreensArgs>();
      args->run.window.title = "Vantorel - screens";
      AddRunFlags(sub, args->run);
      sub.add_option("--out", args->out, "Folder the PNGs are written to")->required();
      sub.add_option("--lang", args->language, "Language of the texts (a name or code: German, de, ar, ja)");
      sub.add_option("--only", args->only, "Only the screens whose names contain one of these words")
          ->delimiter(',');
      sub.add_option("--seed", args->seed, "Seed of the play's random draws");
      return [args, &global] { return RunScreens(*args, global); };
    },
}};

}  // namespace
}  // namespace vt
