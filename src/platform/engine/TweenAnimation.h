#pragma once
// An authored tween animation on an object: a named sequence of steps (move,
// scale, rotate, fade, punch-scale) played one after another, each after its
// own delay. The object's placement and alpha are remembered when the component
// wakes; Restart puts them back and plays the sequence from its first step.
// With autoPlay it plays each time the object becomes active.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

namespace vt {

struct TweenStep {
  enum class Kind { Move, MoveLocal, Scale, Rotate, Fade, PunchScale };
  Kind kind = Kind::Scale;
  Vec3 to{};          // position / scale / Euler degrees / punch strength
  float alpha = 1;    // Fade target
  float duration = 0.3f;
  float delay = 0;
  Ease ease = kDefaultEase;
  int vibrato = 10;
  float elasticity = 1;
};

class TweenAnimation : public Component {
 public:
  explicit TweenAnimation(std::string id = "", std::vector<TweenStep> steps = {}, bool autoPlay = false);

  std::string id;
  std::vector<TweenStep> steps;
  bool autoPlay = false;
  bool realTime = false;
  std::function<void()> onComplete;

  void Restart();
  void Kill();
  bool IsPlaying() const { return playing_; }
  // Restarts every animation with that id on the object; returns how many.
  static int Restart(GameObject* obj, const std::string& animationId);

  void Awake() override;
  void OnEnable() override;

 private:
  void PlayStep(std::size_t index);
  void Remember();
  void PutBack();

  bool remembered_ = false;
  bool playing_ = false;
  unsigned generation_ = 0;
  TweenRef current_;
  Vec3 startLocalPosition_{};
  Vec3 startLocalScale_{1, 1, 1};
  Quat startLocalRotation_{};
  float startAlpha_ = 1;
};

}  // namespace vt
