#pragma once
// Places the in-game camera by the play's speed scale: faster plays pull the
// camera back from the reference depth so nodes stay on screen long enough,
// and the goal marker follows it (UpdateZGoalEffectEvent, camera depth + 4.46).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vt {

class GameObject;

class CameraInGame : public Component {
 public:
  static constexpr float kGoalOffset = 4.46f;

  void Awake() override;
  void Start() override;
  // `frequency` is not used.
  void UpdateCamera(float frequency);

  GameObject* cameraReference = nullptr;
  Vec3 originPos{};
};

}  // namespace vt
