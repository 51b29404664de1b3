#include "ingame/shooting/CrossHair.h"

#include "core/GameEventManager.h"
#include "platform/engine/TweenAnimation.h"

namespace vt {

void CrossHair::OnEnable() { GameEventManager::OnAirCraftShipShoot.AddListener(this, &CrossHair::OnShoot); }

void CrossHair::OnDisable() { GameEventManager::OnAirCraftShipShoot.RemoveListener(this, &CrossHair::OnShoot); }

void CrossHair::OnShoot() {
  if (anim) anim->Restart();
}

}  // namespace vt
