// The in-game scene's single managers: one note conductor, one node spawner
// and one aim, each of which a second live copy may not replace; and the
// conductor's start, which cannot run without the game manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameEventManager.h"
#include "ingame/NodeCreator.h"
#include "ingame/NoteController.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/ProgrammerErrorCapture.h"

namespace vt {
namespace {

struct OnePerSceneCase {
  const char* name;
  std::function<Component*()> make;
  std::function<Component*()> instance;
};

std::vector<GameObject*> Lanes() {
  std::vector<GameObject*> lanes;
  for (int i = 0; i < 5; ++i) lanes.push_back(GameObject::Create("Lane" + std::to_string(i)));
  return lanes;
}

class OnePerScene : public testing::TestWithParam<OnePerSceneCase> {};

TEST_P(OnePerScene, ASecondLiveCopyIsAProgrammerErrorAndTheFirstStays) {
  Engine engine;
  test::ProgrammerErrorCapture errors;
  Component* first = GetParam().make();
  ASSERT_EQ(GetParam().instance(), first);
  EXPECT_TRUE(errors.messages.empty());

  GetParam().make();
  EXPECT_EQ(GetParam().instance(), first);
  ASSERT_EQ(errors.messages.size(), 1u);
  EXPECT_NE(errors.messages[0].find(GetParam().name), std::string::npos) << errors.messages[0];
}

INSTANTIATE_TEST_SUITE_P(
    InGame, OnePerScene,
    testing::Values(
        OnePerSceneCase{"NoteController",
                        [] { return GameObject::Create("Conductor")->AddComponent<NoteController>(); },
                        [] { return NoteController::GetInstance(); }},
        OnePerSceneCase{"NodeCreator",
                        [] { return GameObject::Create("Spawner")->AddComponent<NodeCreator>(Lanes(), 1); },
                        [] { return NodeCreator::GetInstance(); }},
        OnePerSceneCase{"ShootingControllerV2",
                        [] { return GameObject::Create("Aim")->AddComponent<ShootingControllerV2>(); },
                        [] { return ShootingControllerV2::GetInstance(); }}),
    [](const testing::TestParamInfo<OnePerSceneCase>& info) { return std::string(info.param.name); });

TEST(NoteControllerStart, WithoutTheGameManagerIsAProgrammerError) {
  Engine engine;
  test::ProgrammerErrorCapture errors;
  GameObject::Create("Conductor")->AddComponent<NoteController>();
  GameEventManager::StartRhythm.Invoke();
  ASSERT_EQ(errors.messages.size(), 1u);
  EXPECT_NE(errors.messages[0].find("game manager"), std::string::npos) << errors.messages[0];
}

}  // namespace
}  // namespace vt
