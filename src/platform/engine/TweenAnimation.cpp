#include "platform/engine/TweenAnimation.h"

#include "platform/engine/AlphaTarget.h"
#include "platform/engine/GameObject.h"

namespace vt {

TweenAnimation::TweenAnimation(std::string animationId, std::vector<TweenStep> animationSteps, bool play)
    : id(std::move(animationId)), steps(std::move(animationSteps)), autoPlay(play) {}

void TweenAnimation::Awake() { Remember(); }

void TweenAnimation::OnEnable() {
  if (autoPlay) Restart();
}

void TweenAnimation::Remember() {
  Transform& t = transform();
  startLocalPosition_ = t.localPosition();
  startLocalScale_ = t.localScale();
  startLocalRotation_ = t.localRotation();
  if (auto* a = gameObject()->GetComponent<AlphaTarget>()) startAlpha_ = a->GetAlpha();
  remembered_ = true;
}

void TweenAnimation::PutBack() {
  Transform& t = transform();
  t.SetLocalPosition(startLocalPosition_);
  t.SetLocalScale(startLocalScale_);
  t.SetLocalRotation(startLocalRotation_);
  if (auto* a = gameObject()->GetComponent<AlphaTarget>()) a->SetAlpha(startAlpha_);
}

void TweenAnimation::Kill() {
  ++generation_;
  current_.Kill();
  playing_ = false;
}

void TweenAnimation::Restart() {
  if (!remembered_) Remember();
  Kill();
  PutBack();
  playing_ = true;
  PlayStep(0);
}

void TweenAnimation::PlayStep(std::size_t index) {
  if (index >= steps.size()) {
    playing_ = false;
    if (onComplete) onComplete();
    return;
  }
  const TweenStep& s = steps[index];
  GameObject* obj = gameObject();
  TweenRef ref;
  switch (s.kind) {
    case TweenStep::Kind::Move: ref = Tween::Move(obj, s.to, s.duration); break;
    case TweenStep::Kind::MoveLocal: ref = Tween::MoveLocal(obj, s.to, s.duration); break;
    case TweenStep::Kind::Scale: ref = Tween::Scale(obj, s.to, s.duration); break;
    case TweenStep::Kind::Rotate: ref = Tween::Rotate(obj, s.to, s.duration); break;
    case TweenStep::Kind::Fade: ref = Tween::Fade(obj, s.alpha, s.duration); break;
    case TweenStep::Kind::PunchScale: ref = Tween::PunchScale(obj, s.to, s.duration, s.vibrato, s.elasticity); break;
  }
  if (s.kind != TweenStep::Kind::PunchScale) ref.SetEase(s.ease);
  unsigned gen = generation_;
  ref.SetDelay(s.delay).SetRealTime(realTime).OnComplete([this, gen, index] {
    if (gen == generation_) PlayStep(index + 1);
  });
  current_ = ref;
  if (!ref.IsActive()) PlayStep(index + 1);  // a step with nothing to drive is passed over
}

int TweenAnimation::Restart(GameObject* obj, const std::string& animationId) {
  if (!obj) return 0;
  int n = 0;
  for (const auto& c : obj->components()) {
    if (auto* anim = dynamic_cast<TweenAnimation*>(c.get()); anim && anim->id == animationId) {
      anim->Restart();
      ++n;
    }
  }
  return n;
}

}  // namespace vt
