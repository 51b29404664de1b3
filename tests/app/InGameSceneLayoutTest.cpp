// The in-game scene's authored placement: a node handed out the look-ahead
// early meets the goal marker on its own frame at every speed scale and
// pitch, and stands the visual offset further on.
#include <gtest/gtest.h>

#include <vector>

#include "app/AppFixture.h"
#include "app/GameSession.h"
#include "app/scenes/InGameLayout.h"
#include "core/AudioOffset.h"
#include "ingame/GameManager.h"
#include "ingame/GoalBeat.h"
#include "ingame/Node.h"
#include "ingame/NoteController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/scene/SceneView.h"

namespace vt {
namespace {

using InGameSceneLayout = AppFixture;

float GoalDepth(Engine& engine) {
  float depth = NAN;
  engine.ForEachObject([&depth](GameObject& obj) {
    if (auto* goal = obj.GetComponent<GoalBeat>(); goal && goal->PerPos) depth = goal->PerPos->transform().position().z;
  });
  return depth;
}

TEST_F(InGameSceneLayout, NodesMeetTheGoalOnTheirFrameAtEverySpeedAndPitch) {
  const auto song = WriteSong("layout.wav", 6.0, 0.5);
  for (float scale = 1.4f; scale <= 2.2001f; scale += 0.1f) {
    auto session = GameSession::Start({true, 3});
    ASSERT_NE(session, nullptr);
    std::string error;
    ASSERT_TRUE(session->StartOwnMusicPlay(song, 0, &error)) << error;
    GameManager::GetInstance()->ScaleGameSpeed = scale;
    session->engine().Step(6, 1.0 / 60);  // the scene loads and the camera places itself
    NoteController* conductor = NoteController::GetInstance();
    ASSERT_NE(conductor, nullptr);
    conductor->UpdateSpeedNode();
    const float goal = GoalDepth(session->engine());
    ASSERT_FALSE(std::isnan(goal));
    for (float pitch : {1.0f, 1.1f, 1.21f, 1.331f}) {
      // A node flies at speed × pitch; frames pass at sampleRate × pitch / 1470 a second.
      const float unitsPerSecond = std::abs(conductor->currSpeedNode) * pitch;
      const float framesPerSecond = 44100.0f * pitch / kSamplesPerAnalysisFrame;
      const float framesToGoal = (ingame_layout::kSpawnDepth - goal) / unitsPerSecond * framesPerSecond;
      EXPECT_NEAR(framesToGoal, ingame_layout::kTargetOffset, 0.5f) << "scale " << scale << " pitch " << pitch;
    }
  }
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The same promise in the running scene. Nodes fly in 20 ms physics steps
// and are sent off on 60 Hz frames, so a node may gain up to one step (0.6 of
// a frame) on its schedule: every node that reaches its frame is at the goal
// marker then within one frame of travel. The node's depth is read when the
// frame is reported and carried forward from the last physics step to that
// moment.
struct GoalTiming {
  int checked = 0;
  double mean = 0;   // frames of travel past the goal when a node's frame is reported
  double worstFromMean = 0;
  double worst = 0;  // the farthest from the goal, either way
};

// Nodes `leadFrames` ahead of the frame reported: where they stand then.
GoalTiming RunToTheGoal(const std::filesystem::path& song, int leadFrames = 0) {
  GoalTiming timing;
  auto session = GameSession::Start({true, 9});
  if (!session) return timing;
  std::string error;
  if (!session->StartOwnMusicPlay(song, 2, &error)) return timing;
  Engine& engine = session->engine();
  Input::InjectWindowEvent({WindowEventKind::Resized, 1280, 720});
  engine.Step(4, 1.0 / 60);
  Input::InjectFingerDown(0, {640, 600});
  engine.Step(60, 1.0 / 60);
  NoteController* conductor = NoteController::GetInstance();
  if (!conductor || !conductor->isPlaying) return timing;
  const float goal = GoalDepth(engine);
  const float unitsPerFrame = std::abs(conductor->currSpeedNode) * kSamplesPerAnalysisFrame / 44100.0f;

  std::vector<double> late;
  const int id = conductor->musicAnalyzer->onTimingUpdate.Subscribe([&](int frame, float interpolation) {
    const double sinceStep = engine.clock().time - engine.clock().fixedTime;
    engine.ForEachObject([&](GameObject& obj) {
      const Node* node = obj.GetComponent<Node>();
      if (!node || !node->inPlay() || !node->isMove || node->index != frame + leadFrames) return;
      const float depthNow = obj.transform().position().z + node->cacheSpeed.z * static_cast<float>(sinceStep);
      // On schedule a node is `interpolation` frames of travel past the goal.
      late.push_back((depthNow - goal) / unitsPerFrame + interpolation);
    });
  });
  SceneView view;  // nodes start their glide once the camera sees them
  for (int i = 0; i < 60 * 9; ++i) {
    engine.Tick(1.0 / 60);
    view.UpdateVisibility(engine, {1280, 720});
  }
  conductor->musicAnalyzer->onTimingUpdate.Unsubscribe(id);
  timing.checked = static_cast<int>(late.size());
  for (double l : late) timing.mean += l / static_cast<double>(late.size());
  for (double l : late) {
    timing.worstFromMean = std::max(timing.worstFromMean, std::abs(l - timing.mean));
    timing.worst = std::max(timing.worst, std::abs(l));
  }
  return timing;
}

TEST_F(InGameSceneLayout, RunningNodesReachTheGoalOnTheirFrame) {
  const GoalTiming timing = RunToTheGoal(WriteSong("run.wav", 14.0, 0.45));
  EXPECT_GT(timing.checked, 10);
  EXPECT_LT(timing.worst, 1.0);
}

// The visual offset: a display that shows a moment 100 ms after the sound
// has the nodes stand 100 ms (three frames at 30 a second) further on: as a
// frame is heard, the node three frames later is at the goal, so it is seen
// there when its own frame is heard.
TEST_F(InGameSceneLayout, TheVisualOffsetPutsTheNodesAheadByTheDisplaysLag) {
  SetVisualOffsetMs(100);
  const GoalTiming timing = RunToTheGoal(WriteSong("run.wav", 14.0, 0.45), 3);
  EXPECT_GT(timing.checked, 10);
  EXPECT_LT(timing.worst, 1.0);
}

}  // namespace
}  // namespace vt
