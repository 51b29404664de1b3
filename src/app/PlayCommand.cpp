// `vantorel play` (also `vantorel` alone): the game's window. With no song
// it opens the loading screen and then home, where the player picks one;
//   vantorel play --song ID --mode 0..3
//   vantorel play --file PATH --level easy|normal|hard|legend
// play that song at once, with the window flags of every windowed command (--screenshot, --quit-after,
// --fullscreen, ...). The settings are saved when the window loses focus and
// when the game ends.
#include <cstdio>
#include <functional>
#include <memory>

#include "app/AutoplayBot.h"
#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "app/DeviceStartup.h"
#include "app/GameSession.h"
#include "app/PlayChoice.h"
#include "app/GameFrame.h"
#include "app/RunFlags.h"
#include "app/scenes/HomeScene.h"
#include "core/PrefsKey.h"
#include "core/SettingsFile.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/AppRunner.h"
#include "platform/engine/SceneManager.h"

namespace vt {
namespace {

struct PlayArgs {
  PlayChoice choice;
  RunOptions run;
  bool bot = false;  // the autoplay bot plays in the window (demos, window tests)
  std::uint64_t seed = 0;
  // Flags given on the command line win over the stored settings.
  std::function<bool()> sizeGiven, fullscreenGiven;
};

// The window as the settings screen last left it.
void ApplyStoredWindowShape(RunOptions& run, const std::function<bool()>& sizeGiven,
                            const std::function<bool()>& fullscreenGiven) {
  const int width = PlayerPrefs::GetInt(PrefsKey::WINDOW_WIDTH, 0);
  const int height = PlayerPrefs::GetInt(PrefsKey::WINDOW_HEIGHT, 0);
  if (!(sizeGiven && sizeGiven()) && width >= 320 && height >= 180) {
    run.window.width = width;
    run.window.height = height;
  }
  if (!(fullscreenGiven && fullscreenGiven())) run.window.fullscreen = PlayerPrefs::GetInt(PrefsKey::FULLSCREEN, 0) == 1;
}

int RunPlay(const PlayArgs& args) {
  if (const int refused = args.choice.RefuseUnknownSong("play")) return refused;
  GameSessionOptions options;
  options.seed = args.seed;
  auto session = GameSession::Start(options);
  if (!session) return CommandFailure("play", "the game's catalogue could not be loaded", SeeTheLog());
  if (args.choice.songId || !args.choice.file.empty()) {
    std::string error;
    // The song decodes while the play's start prompt shows.
    if (!args.choice.Start(*session, &error, ClipLoad::InScene)) {
      return CommandFailure("play", error,
                            args.choice.file.empty() ? "" : "give --file an mp3, wav, flac, ogg or opus song");
    }
  } else {
    // The player's way in: the loading screen, then home.
    SceneManager::LoadScene(session->engine().HasScene(LOADING_SCENE) ? LOADING_SCENE : HOME_SCENE);
  }
  DeviceStartup device(SettingsFile::LoadFromDataDir(), args.run.quitAfterSeconds <= 0);
  GameFrame frame(*session);
  std::unique_ptr<AutoplayBot> bot;
  RunOptions run = args.run;
  ApplyStoredWindowShape(run, args.sizeGiven, args.fullscreenGiven);
  const int code = RunWindowedLoop(run, [&](FrameContext& context) {
    if (args.bot) {
      if (!bot) {
        bot = std::make_unique<AutoplayBot>(1.0, args.seed, context.renderer.OutputSize());
        bot->Touch();
      }
      bot->Step(session->engine());
    }
    frame(context);
  });
  session.reset();
  PlayerPrefs::Close();
  return code;
}

std::function<int()> Setup(CLI::App& app, GlobalOptions&) {
  auto args = std::make_shared<PlayArgs>();
  args->choice.AddOptions(app);
  AddRunFlags(app, args->run);
  CLI::Option* width = app.get_option("--width");
  CLI::Option* height = app.get_option("--height");
  CLI::Option* fullscreen = app.get_option("--fullscreen");
  args->sizeGiven = [width, height] { return width->count() > 0 || height->count() > 0; };
  args->fullscreenGiven = [fullscreen] { return fullscreen->count() > 0; };
  app.add_flag("--bot", args->bot, "Let the autoplay bot play while you watch");
  app.add_option("--seed", args->seed, "Seed of the play's random draws (0: a new one each time)");
  return [args]() { return RunPlay(*args); };
}

CommandRegistration reg{Command{"play", "Play a song in the game's window (the default command)", Setup, true}};

}  // namespace
}  // namespace vt
