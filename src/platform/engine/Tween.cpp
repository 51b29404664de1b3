#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/engine/AlphaTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vt {

TweenRef& TweenRef::SetEase(Ease ease, int flashes) {
  if (auto* r = manager_ ? manager_->Find(id_) : nullptr) {
    r->ease = ease;
    r->flashes = flashes;
  }
  return *this;
}
TweenRef& TweenRef::SetDelay(float seconds) {
  if (auto* r = manager_ ? manager_->Find(id_) : nullptr) r->delay = seconds < 0 ? 0 : seconds;
  return *this;
}
TweenRef& TweenRef::SetRealTime(bool unscaled) {
  if (auto* r = manager_ ? manager_->Find(id_) : nullptr) r->realTime = unscaled;
  return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
  if (auto* r = manager_ ? manager_->Find(id_) : nullptr) r->onComplete = std::move(fn);
  return *this;
}
void TweenRef::Kill(bool complete) {
  if (manager_) manager_->Kill(id_, complete);
}
bool TweenRef::IsActive() const { return manager_ && manager_->Find(id_) != nullptr; }

TweenRef TweenManager::Add(GameObject* target, float duration, std::function<void()> onStart,
                           std::function<void(float)> apply) {
  auto r = std::make_unique<Record>();
  r->id = nextId_++;
  if (target) {
    r->target = target->handle();
    r->hasTarget = true;
  }
  r->duration = duration < 0 ? 0 : duration;
  r->onStart = std::move(onStart);
  r->apply = std::move(apply);
  TweenId id = r->id;
  records_.push_back(std::move(r));
  return TweenRef(this, id);
}

TweenManager::Record* TweenManager::Find(TweenId id) {
  for (auto& r : records_)
    if (r->id == id && !r->dead) return r.get();
  return nullptr;
}

void TweenManager::Finish(Record& r) {
  if (!r.started) {
    r.started = true;
    if (r.onStart) r.onStart();
  }
  if (r.apply) r.apply(Evaluate(r.ease, 1.0f, r.flashes));
  r.dead = true;
  if (r.onComplete) {
    auto fn = std::move(r.onComplete);
    fn();
  }
}

void TweenManager::Kill(TweenId id, bool complete) {
  if (Record* r = Find(id)) {
    if (complete && (!r->hasTarget || r->target.IsAlive()))
      Finish(*r);
    else
      r->dead = true;
  }
}

int TweenManager::KillTarget(const GameObject* target, bool complete) {
  int n = 0;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& r = *records_[i];
    if (r.dead || !r.hasTarget || r.target.Get() != target) continue;
    ++n;
    if (complete)
      Finish(r);
    else
      r.dead = true;
  }
  return n;
}

void TweenManager::KillAll() {
  for (auto& r : records_) r->dead = true;
}

void TweenManager::Update(const Clock& clock) {
  std::size_t n = records_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Record& r = *records_[i];
    if (r.dead) continue;
    if (r.hasTarget && !r.target.IsAlive()) {
      r.dead = true;
      continue;
    }
    float dt = r.realTime ? clock.unscaledDeltaTime : clock.deltaTime;
    if (!r.started) {
      r.delay -= dt;
      if (r.delay > 1e-6f) continue;
      dt = -r.delay;
      r.delay = 0;
      r.started = true;
      if (r.onStart) r.onStart();
    }
    r.elapsed += dt;
    if (r.duration <= 0 || r.elapsed + 1e-6f >= r.duration) {
      Finish(r);
      continue;
    }
    if (r.apply) r.apply(Evaluate(r.ease, r.elapsed / r.duration, r.flashes));
  }
  records_.erase(std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return r->dead; }),
                 records_.end());
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t n = 0;
  for (const auto& r : records_) n += r->dead ? 0 : 1;
  return n;
}

namespace {
TweenManager* Manager() {
  Engine* e = Engine::Current();
  return e ? &e->tweens() : nullptr;
}

template <typename Get, typename Set>
TweenRef VecTween(GameObject* obj, Vec3 to, float duration, Get get, Set set) {
  TweenManager* m = Manager();
  if (!m || !obj) return {};
  auto from = std::make_shared<Vec3>();
  ObjectHandle h = obj->handle();
  return m->Add(
      obj, duration, [h, from, get] { if (GameObject* o = h.Get()) *from = get(*o); },
      [h, from, to, set](float t) { if (GameObject* o = h.Get()) set(*o, Lerp(*from, to, t)); });
}
}  // namespace

TweenRef Tween::Move(GameObject* obj, Vec3 to, float duration) {
  return VecTween(obj, to, duration, [](GameObject& o) { return o.transform().position(); },
                  [](GameObject& o, Vec3 v) { o.transform().SetPosition(v); });
}

TweenRef Tween::MoveLocal(GameObject* obj, Vec3 to, float duration) {
  return VecTween(obj, to, duration, [](GameObject& o) { return o.transform().localPosition(); },
                  [](GameObject& o, Vec3 v) { o.transform().SetLocalPosition(v); });
}

TweenRef Tween::Scale(GameObject* obj, Vec3 to, float duration) {
  return VecTween(obj, to, duration, [](GameObject& o) { return o.transform().localScale(); },
                  [](GameObject& o, Vec3 v) { o.transform().SetLocalScale(v); });
}

TweenRef Tween::Rotate(GameObject* obj, Vec3 toEulerDegrees, float duration) {
  return VecTween(obj, toEulerDegrees, duration, [](GameObject& o) { return o.transform().localEulerAngles(); },
                  [](GameObject& o, Vec3 v) { o.transform().SetLocalEulerAngles(v); });
}

TweenRef Tween::Float(GameObject* target, std::function<float()> getter, std::function<void(float)> setter,
                      float to, float duration) {
  TweenManager* m = Manager();
  if (!m || !getter || !setter) return {};
  auto from = std::make_shared<float>(0.0f);
  return m->Add(
      target, duration, [from, getter] { *from = getter(); },
      [from, to, setter](float t) { setter(Lerp(*from, to, t)); });
}

TweenRef Tween::Fade(GameObject* obj, float toAlpha, float duration) {
  AlphaTarget* a = obj ? obj->GetComponent<AlphaTarget>() : nullptr;
  if (!a) {
    LogWarning("Fade tween on '" + (obj ? obj->name : std::string("null")) + "' which has nothing to fade");
    return {};
  }
  return Float(obj, [a] { return a->GetAlpha(); }, [a](float v) { a->SetAlpha(v); }, toAlpha, duration);
}

TweenRef Tween::PunchScale(GameObject* obj, Vec3 punch, float duration, int vibrato, float elasticity) {
  TweenManager* m = Manager();
  if (!m || !obj) return {};
  auto from = std::make_shared<Vec3>();
  ObjectHandle h = obj->handle();
  int swings = vibrato < 1 ? 1 : vibrato;
  float back = std::clamp(elasticity, 0.0f, 1.0f);
  auto ref = m->Add(
      obj, duration, [h, from] { if (GameObject* o = h.Get()) *from = o->transform().localScale(); },
      [h, from, punch, swings, back](float t) {
        GameObject* o = h.Get();
        if (!o) return;
        float wave = std::sin(t * kPi * static_cast<float>(swings));
        if (wave < 0) wave *= back;
        float amount = t >= 1.0f ? 0.0f : wave * (1.0f - t);
        o->transform().SetLocalScale(*from + punch * amount);
      });
  ref.SetEase(Ease::Linear);
  return ref;
}

TweenRef Tween::DelayedCall(GameObject* target, float seconds, std::function<void()> fn) {
  TweenManager* m = Manager();
  if (!m) return {};
  auto ref = m->Add(target, 0.0f, nullptr, nullptr);
  ref.SetDelay(seconds).OnComplete(std::move(fn));
  return ref;
}

int Tween::Kill(GameObject* obj, bool complete) {
  TweenManager* m = Manager();
  return m && obj ? m->KillTarget(obj, complete) : 0;
}

}  // namespace vt
