#pragma once
// Keeps the whole reach of the aim on screen. The play is laid out for
// wide windows; in a narrower one (4:3, a portrait-ish window) the camera's
// fixed vertical field of view would leave the outer lanes at the goal, and
// the cross-hair steered onto them, past the screen's sides. On the main
// camera's object, this widens the field of view (never narrows it below the
// authored one) until both ends of the reach, plus a margin for the cross-hair
// itself, project inside the window. It looks again when the window's size or
// the aim's place changes.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vt {

class CameraComponent;
class GameObject;

class AimInView : public Component {
 public:
  static constexpr float kStepDegrees = 0.5f;
  static constexpr float kMaxFieldOfView = 110.0f;

  void Start() override;
  void Update() override;
  // The field of view that shows the reach in a window of that size.
  float FieldOfViewFor(Vec2 screen) const;

  CameraComponent* camera = nullptr;
  GameObject* aim = nullptr;   // the aim canvas: its position is the reach's middle
  float reachHalfWidth = 4.0f;  // world units each side of the aim's middle
  float margin = 0.4f;          // world units kept beyond the reach
  float baseFieldOfView = 60.0f;

 private:
  Vec2 lastScreen_{-1, -1};
  Vec3 lastAim_{};
};

}  // namespace vt
