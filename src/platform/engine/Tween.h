#pragma once
// Tweens: a value driven from its value at the tween's start (after the delay)
// to an end value over a duration, shaped by an ease (OutQuad unless set).
// The end value is applied exactly on the last step, then the completion
// callback runs. Tweens run on game time unless SetRealTime(true) (unscaled,
// so they go on while timeScale is 0). A tween with a target object dies
// silently (no callback) when that object is destroyed; Tween::Kill stops all
// tweens of an object. Rotate interpolates Euler angles, so a turn to
// (0, 0, 360) spins a full circle.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectHandle.h"

namespace vt {

struct Clock;
class GameObject;
class TweenManager;

using TweenId = std::uint64_t;

// Fluent settings on a tween just made; every call is a no-op once it ended.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(TweenManager* m, TweenId id) : manager_(m), id_(id) {}
  TweenRef& SetEase(Ease ease, int flashes = 3);
  TweenRef& SetDelay(float seconds);
  TweenRef& SetRealTime(bool unscaled = true);
  TweenRef& OnComplete(std::function<void()> fn);
  void Kill(bool complete = false);
  bool IsActive() const;
  TweenId id() const { return id_; }

 private:
  TweenManager* manager_ = nullptr;
  TweenId id_ = 0;
};

class TweenManager {
 public:
  struct Record {
    TweenId id = 0;
    ObjectHandle target;
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = kDefaultEase;
    int flashes = 3;
    bool realTime = false;
    bool started = false;
    bool dead = false;
    std::function<void()> onStart;         // captures the start value
    std::function<void(float)> apply;      // eased progress → value
    std::function<void()> onComplete;
  };

  TweenRef Add(GameObject* target, float duration, std::function<void()> onStart,
               std::function<void(float)> apply);
  Record* Find(TweenId id);
  void Kill(TweenId id, bool complete);
  // Stops every tween of the object; with complete, each jumps to its end and calls back.
  int KillTarget(const GameObject* target, bool complete = false);
  void KillAll();
  void Update(const Clock& clock);
  std::size_t ActiveCount() const;

 private:
  void Finish(Record& r);
  std::vector<std::unique_ptr<Record>> records_;
  TweenId nextId_ = 1;
};

// Tween factories on the current engine. `to` values are world space for Move,
// local for MoveLocal, Scale and Rotate (Euler degrees).
class Tween {
 public:
  static TweenRef Move(GameObject* obj, Vec3 to, float duration);
  static TweenRef MoveLocal(GameObject* obj, Vec3 to, float duration);
  static TweenRef Scale(GameObject* obj, Vec3 to, float duration);
  static TweenRef Rotate(GameObject* obj, Vec3 toEulerDegrees, float duration);
  // Fades the object's AlphaTarget (logs and returns an inert ref if it has none).
  static TweenRef Fade(GameObject* obj, float toAlpha, float duration);
  // Generic float tween; target (may be null) ties its life to an object.
  static TweenRef Float(GameObject* target, std::function<float()> getter,
                        std::function<void(float)> setter, float to, float duration);
  // Shakes the scale around its start value and returns to it; vibrato is the
  // number of swings, elasticity (0..1) how far each swing goes back past the start.
  static TweenRef PunchScale(GameObject* obj, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static TweenRef DelayedCall(GameObject* target, float seconds, std::function<void()> fn);
  static int Kill(GameObject* obj, bool complete = false);
};

}  // namespace vt
