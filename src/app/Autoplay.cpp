#include "app/Autoplay.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "app/AutoplayBot.h"
#include "app/GameSession.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "ingame/HealthController.h"
#include "ingame/Node.h"
#include "ingame/NoteController.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/SceneView.h"

namespace vt {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr Vec2 kScreen{1280, 720};

}  // namespace

std::string AutoplayResult::ToJson() const {
  nlohmann::ordered_json j;
  j["points"] = points;
  j["stars"] = stars;
  j["maxCombo"] = maxCombo;
  j["misses"] = misses;
  j["nodes"] = nodes;
  j["passes"] = passes;
  j["hearts"] = hearts;
  j["died"] = died;
  j["seconds"] = std::round(seconds * 100) / 100;
  return j.dump();
}

bool RunAutoplay(const AutoplayOptions& options, AutoplayResult& result, std::string* error) {
  GameSessionOptions sessionOptions;
  sessionOptions.headlessAudio = true;
  sessionOptions.seed = options.seed;
  auto session = GameSession::Start(sessionOptions);
  if (!session) {
    *error = "the game could not start (see the messages above)";
    return false;
  }
  Engine& engine = session->engine();
  Input::InjectWindowEvent({WindowEventKind::Resized, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)});
  engine.Tick(0);

  if (!options.choice.Start(*session, error)) return false;

  bool died = false;
  const ListenerKey dieKey = GameEventManager::OnPlayerDie.AddListener([&died] { died = true; });

  SceneView view;
  AutoplayBot bot(options.skill, options.seed, kScreen);
  GameManager* gm = GameManager::GetInstance();
  double seconds = 0;
  bool touched = false;
  // Wait for the scene, then touch the start prompt once the clip is ready.
  for (int frame = 0; seconds < options.maxSeconds; ++frame) {
    if (!touched && NoteController::GetInstance() && frame > 2) {
      bot.Touch();
      touched = true;
    }
    if (touched) bot.Step(engine);
    engine.Tick(kFrameSeconds);
    view.UpdateVisibility(engine, kScreen);
    seconds += kFrameSeconds;
    if (died || gm->EndlessLevel >= options.passes) break;
  }
  GameEventManager::OnPlayerDie.RemoveListener(dieKey);

  result.points = gm->GetPlayerPoint();
  result.stars = gm->starHandle ? gm->starHandle->StarCount() : 0;
  result.maxCombo = std::stoi(gm->GetmaxCombo());
  result.misses = gm->countMiss;
  result.nodes = gm->totalNode;
  result.passes = gm->EndlessLevel;
  HealthController* health = nullptr;
  engine.ForEachObject([&health](GameObject& obj) {
    if (!health) health = obj.GetComponent<HealthController>();
  });
  result.hearts = health ? health->currHearth() : 0;
  result.died = died;
  result.seconds = seconds;
  return true;
}

}  // namespace vt
