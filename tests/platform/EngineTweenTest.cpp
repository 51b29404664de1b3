// Tweens: end values, eases, delays, callbacks, game vs real time, death with the target.
#include <gtest/gtest.h>

#include "platform/engine/AlphaTarget.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenAnimation.h"

namespace vt {
namespace {

TEST(Ease, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
  const Ease all[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                      Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack,
                      Ease::InOutBack, Ease::OutBounce, Ease::OutElastic, Ease::Flash};
  for (Ease e : all) {
    EXPECT_FLOAT_EQ(Evaluate(e, 0), 0) << static_cast<int>(e);
    EXPECT_FLOAT_EQ(Evaluate(e, 1), 1) << static_cast<int>(e);
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  // Flash with 3 swings: start → end → start → end.
  EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 3), 1.0f, 1e-5);
  EXPECT_NEAR(Evaluate(Ease::Flash, 2.0f / 3), 0.0f, 1e-5);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Tweens, MoveAndScaleReachTheirEndsThenCallBack) {
  Engine engine;
  GameObject* obj = GameObject::Create("card");
  obj->transform().SetPosition({0, 0, 0});
  int done = 0;
  Tween::Move(obj, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Tween::Scale(obj, {2, 2, 2}, 0.5f).SetDelay(0.5f);
  engine.Step(20, 0.02);
  EXPECT_NEAR(obj->transform().position().x, 4.0f, 1e-3);
  EXPECT_EQ(obj->transform().localScale(), Vec3::One());  // still in its delay
  engine.Step(30, 0.02);
  EXPECT_EQ(obj->transform().position(), Vec3(10, 0, 0));
  EXPECT_EQ(obj->transform().localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(done, 1);
  engine.Step(5, 0.02);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST(Tweens, RealTimeTweensRunWhileTheGameIsPaused) {
  Engine engine;
  GameObject* obj = GameObject::Create("panel");
  Tween::Scale(obj, {3, 3, 3}, 0.2f).SetRealTime();
  Tween::MoveLocal(obj, {0, 5, 0}, 0.2f);
  Time::SetTimeScale(0);
  engine.Step(20, 0.02);
  EXPECT_EQ(obj->transform().localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(obj->transform().localPosition(), Vec3(0, 0, 0));
}

TEST(Tweens, DieSilentlyWithTheirTargetAndCanBeKilled) {
  Engine engine;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  bool aDone = false, bDone = false;
  Tween::Move(a, {1, 1, 1}, 0.5f).OnComplete([&] { aDone = true; });
  Tween::Move(b, {1, 1, 1}, 0.5f).OnComplete([&] { bDone = true; });
  GameObject::Destroy(a);
  EXPECT_EQ(Tween::Kill(b, /*complete=*/true), 1);
  EXPECT_TRUE(bDone);
  EXPECT_EQ(b->transform().position(), Vec3(1, 1, 1));
  engine.Step(40, 0.02);
  EXPECT_FALSE(aDone);
}

TEST(Tweens, RotateTurnsPast360AndPunchReturnsToStart) {
  Engine engine;
  GameObject* star = GameObject::Create("star");
  Vec3 seen{};
  Tween::Rotate(star, {0, 0, 360}, 0.7f).SetEase(Ease::Linear);
  Tween::PunchScale(star, {0.5f, 0.5f, 0.5f}, 0.7f, 10, 1);
  bool grew = false;
  for (int i = 0; i < 17; ++i) {
    engine.Step(1, 0.02);
    if (star->transform().localScale().x > 1.05f) grew = true;
  }
  seen = star->transform().localEulerAngles();
  EXPECT_NEAR(seen.z, 0.34f / 0.7f * 360, 0.5f);  // past the half turn, not clamped back
  engine.Step(20, 0.02);
  EXPECT_TRUE(grew);
  EXPECT_NEAR(star->transform().localScale().x, 1.0f, 1e-5);
}

class Fader : public Component, public AlphaTarget {
 public:
  float alpha = 1;
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
};

TEST(Tweens, FadeAndAuthoredAnimationRestart) {
  Engine engine;
  GameObject* obj = GameObject::Create("prompt");
  auto* fader = obj->AddComponent<Fader>();
  int finished = 0;
  auto* anim = obj->AddComponent<TweenAnimation>(
      "pulse",
      std::vector<TweenStep>{{TweenStep::Kind::Scale, {2, 2, 2}, 1, 0.2f, 0, Ease::Linear, 10, 1},
                             {TweenStep::Kind::Fade, {}, 0.0f, 0.2f, 0.1f, Ease::Linear, 10, 1}});
  anim->onComplete = [&] { ++finished; };
  EXPECT_EQ(TweenAnimation::Restart(obj, "pulse"), 1);
  engine.Step(10, 0.02);
  EXPECT_EQ(obj->transform().localScale(), Vec3(2, 2, 2));
  EXPECT_FLOAT_EQ(fader->alpha, 1.0f);  // fade waits for the scale and its own delay
  engine.Step(15, 0.02);
  EXPECT_FLOAT_EQ(fader->alpha, 0.0f);
  EXPECT_EQ(finished, 1);

  // Restart puts the start values back and plays from the first step.
  anim->Restart();
  EXPECT_EQ(obj->transform().localScale(), Vec3::One());
  EXPECT_FLOAT_EQ(fader->alpha, 1.0f);
  engine.Step(5, 0.02);
  anim->Restart();  // restarting mid-way does not finish the old run
  engine.Step(30, 0.02);
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace vt
