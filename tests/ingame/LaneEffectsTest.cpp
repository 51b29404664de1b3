// Lane and hit effects: the goal marker's depth, the gun's particles on hits,
// gold flying by frames, timed effects switching themselves off.
#include <gtest/gtest.h>

#include "core/GameEventManager.h"
#include "ingame/GoTimeLine.h"
#include "ingame/GoalBeat.h"
#include "ingame/GunHitFx.h"
#include "ingame/NodeGold.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Time.h"

namespace vt {
namespace {

TEST(LaneEffects, GoalMarkerTakesTheGoalDepthOnlyWhileActive) {
  Engine engine;
  GameObject* marker = GameObject::Create("Goal");
  marker->transform().SetPosition({1, 2, 3});
  GameObject* holder = GameObject::Create("GoalBeat");
  holder->AddComponent<GoalBeat>()->PerPos = marker;
  engine.Step(1, 0.02);
  GameEventManager::UpdateZGoalEffectEvent.Invoke(-5.54f);
  EXPECT_EQ(marker->transform().position(), (Vec3{1, 2, -5.54f}));
  holder->SetActive(false);
  GameEventManager::UpdateZGoalEffectEvent.Invoke(9.0f);
  EXPECT_EQ(marker->transform().position().z, -5.54f);
}

TEST(LaneEffects, EachHitRestartsTheGunParticlesAndTheSecondCutsTheFirstShort) {
  Engine engine;
  auto* slice = GameObject::Create("Slice")->AddComponent<ParticleEffect>();
  auto* pivot = GameObject::Create("Pivot")->AddComponent<ParticleEffect>();
  slice->gameObject()->SetActive(false);
  auto* gun = GameObject::Create("Gun")->AddComponent<GunHitFx>();
  gun->sliceParticles = slice;
  gun->ShootPivot = pivot;
  engine.Step(1, 0.02);
  GameEventManager::PlayerHitNode.Invoke(0);
  EXPECT_TRUE(slice->gameObject()->activeSelf());
  const double first = slice->startTime();
  engine.Step(5, 0.02);
  GameEventManager::PlayerHitNode.Invoke(0);
  EXPECT_EQ(slice->playCount(), 2);
  EXPECT_GT(slice->startTime(), first) << "the second hit starts it again from the beginning";
  EXPECT_EQ(pivot->playCount(), 2);
  GameObject::Destroy(gun->gameObject());
  engine.Step(1, 0.02);
  GameEventManager::PlayerHitNode.Invoke(0);
  EXPECT_EQ(slice->playCount(), 2);
}

TEST(LaneEffects, GoldKeepsItsSpeedPerSecondOfGameTimeWhateverTheFrameRate) {
  Engine engine;
  GameObject* gold = GameObject::Create("Gold");
  BuildNodeGold(*gold);
  EXPECT_EQ(gold->tag, "Gold");
  engine.Step(10, 0.01);  // a tenth of a second at 100 fps
  EXPECT_NEAR(gold->transform().position().z, -7.0f * 0.1f, 1e-4);
  engine.Step(1, 0.1);  // as much again in one long frame
  EXPECT_NEAR(gold->transform().position().z, -7.0f * 0.2f, 1e-4);
}

TEST(LaneEffects, TimedEffectStaysOnForItsGameTimeEachActivation) {
  Engine engine;
  GameObject* fx = GameObject::Create("Fx");
  fx->AddComponent<GoTimeLine>()->time = 0.5f;
  engine.Step(1, 0.02);
  EXPECT_FALSE(fx->activeSelf()) << "switched off once started";
  fx->SetActive(true);
  engine.Step(20, 0.02);
  EXPECT_TRUE(fx->activeSelf());
  Time::SetTimeScale(0);
  engine.Step(50, 0.02);
  EXPECT_TRUE(fx->activeSelf()) << "game time stands still while paused";
  Time::SetTimeScale(1);
  engine.Step(10, 0.02);
  EXPECT_FALSE(fx->activeSelf());
}

}  // namespace
}  // namespace vt
