// The in-game scene's authored placement: a node handed out the look-ahead
// early meets the goal marker on its own frame at every speed scale and pitch.
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/GameSession.h"
#include "app/scenes/InGameLayout.h"
#include "core/GameManager.h"
#include "ingame/GoalBeat.h"
#include "ingame/NoteController.h"
#include "platform/engine/GameObject.h"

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
