// `vantorel play` (also `vantorel` alone): the game's window. With no song
// it opens the loading screen and then home, where the player picks one;
//   vantorel play --song ID --mode 0..3
//   vantorel play --file PATH --level easy|normal|hard|legend
// play that song at once, with the window flags of every windowed command (--screenshot, --quit-after,
// --fullscreen, ...). The settings are saved when the window loses focus and
// when the game ends.
#include <cstdio>
#include <memory>

#include "app/CommandRegistry.h"
#include "app/GameSession.h"
#include "app/PlayChoice.h"
#include "app/GameFrame.h"
#include "app/RunFlags.h"
#include "app/scenes/HomeScene.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/AppRunner.h"
#include "platform/engine/SceneManager.h"

namespace vt {
namespace {

struct PlayArgs {
  PlayChoice choice;
  RunOptions run;
};

int RunPlay(const PlayArgs& args) {
  auto session = GameSession::Start({});
  if (!session) return 1;
  if (args.choice.songId || !args.choice.file.empty()) {
    std::string error;
    if (!args.choice.Start(*session, &error)) {
      std::fprintf(stderr, "vantorel: %s\n", error.c_str());
      return 1;
    }
  } else {
    // The player's way in: the loading screen, then home.
    SceneManager::LoadScene(session->engine().HasScene(LOADING_SCENE) ? LOADING_SCENE : HOME_SCENE);
  }
  GameFrame frame(*session);
  const int code = RunWindowedLoop(args.run, [&frame](FrameContext& context) { frame(context); });
  session.reset();
  PlayerPrefs::Close();
  return code;
}

std::function<int()> Setup(CLI::App& app, GlobalOptions&) {
  auto args = std::make_shared<PlayArgs>();
  args->choice.AddOptions(app);
  AddRunFlags(app, args->run);
  return [args]() { return RunPlay(*args); };
}

CommandRegistration reg{Command{"play", "Play a song in the game's window (the default command)", Setup, true}};

}  // namespace
}  // namespace vt
