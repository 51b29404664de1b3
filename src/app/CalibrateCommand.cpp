// `vantorel calibrate`: the calibration screen in the game's window. A click
// track plays; tap (Space, click or touch) on every click you hear, then on
// every flash you see; each step's median, once the player keeps it, is
// stored as the audio and the visual offset that every play then applies.
// Escape leaves without saving.
#include <memory>

#include "app/CommandRegistry.h"
#include "app/GameFrame.h"
#include "app/GameSession.h"
#include "app/RunFlags.h"
#include "app/scenes/CalibrateScene.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/AppRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "ui/AudioCalibrationUI.h"

namespace vt {
namespace {

struct CalibrateArgs {
  RunOptions run;
};

int RunCalibrate(const CalibrateArgs& args) {
  auto session = GameSession::Start({});
  if (!session) return 1;
  GameSession* self = session.get();
  SceneManager::RegisterScene(CALIBRATE_SCENE, [self](Scene&) { BuildCalibrateScene(*self, false); });
  SceneManager::LoadScene(CALIBRATE_SCENE);
  GameFrame frame(*session);
  double savedAt = -1;
  const int code = RunWindowedLoop(args.run, [&](FrameContext& context) {
    frame(context);
    if (Input::GetKeyDown(Key::Escape)) context.quitRequested = true;
    bool saved = false;
    session->engine().ForEachObject([&saved](GameObject& obj) {
      if (auto* c = obj.GetComponent<AudioCalibrationUI>()) saved = c->saved();
    });
    if (saved && savedAt < 0) savedAt = context.runSeconds;
    if (savedAt >= 0 && context.runSeconds - savedAt > 2.5) context.quitRequested = true;
  });
  session.reset();
  PlayerPrefs::Close();
  return code;
}

CommandRegistration reg{Command{
    "calibrate", "Measure the audio and visual offsets by tapping along to clicks and flashes, and store them for every play",
    [](CLI::App& app, GlobalOptions&) -> std::function<int()> {
      auto args = std::make_shared<CalibrateArgs>();
      AddRunFlags(app, args->run);
      return [args]() { return RunCalibrate(*args); };
    }}};

}  // namespace
}  // namespace vt
