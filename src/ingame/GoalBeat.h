#pragma once
// The goal marker: while active it follows UpdateZGoalEffectEvent and moves
// `PerPos` to that depth, keeping its x and y (the camera set-up raises the
// event once per scene with the camera's depth + 4.46).
#include "platform/engine/Component.h"

namespace vt {

class GameObject;

class GoalBeat : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void GetZ(float posZ);

  GameObject* PerPos = nullptr;
};

}  // namespace vt
