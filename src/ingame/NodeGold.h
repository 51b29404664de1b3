#pragma once
// A gold object flying towards the player, tagged "Gold": every frame (not every
// physics step) it moves along its forward axis by `speed` × the fixed step
// length, so its pace over time follows the frame rate. The aim ray takes it
// (ComboRewardEvent). BuildNodeGold dresses an object into one.
#include "platform/engine/Component.h"

namespace vt {

class GameObject;

class NodeGold : public Component {
 public:
  static constexpr const char* kTag = "Gold";

  void Update() override;

  float speed = -7.0f;
};

void BuildNodeGold(GameObject& obj);

}  // namespace vt
