#pragma once
// The flash of a gold pickup: each ComboRewardEvent moves `fx` to the aim
// (`at`, the cross-hair) and switches it on again, which restarts its burst;
// a GoTimeLine on `fx` switches it off after its time.
#include "platform/engine/Component.h"

namespace vt {

class GameObject;

class GoldPickupFx : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  GameObject* fx = nullptr;
  GameObject* at = nullptr;

 private:
  void OnPickup(int);
};

}  // namespace vt
