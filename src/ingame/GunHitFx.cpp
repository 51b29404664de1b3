#include "ingame/GunHitFx.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"

namespace vt {

void GunHitFx::OnEnable() { GameEventManager::PlayerHitNode.AddListener(this, &GunHitFx::OnSliceEvent); }

void GunHitFx::OnDisable() { GameEventManager::PlayerHitNode.RemoveListener(this, &GunHitFx::OnSliceEvent); }

void GunHitFx::OnSliceEvent(std::int32_t /*id*/) {
  if (sliceParticles) {
    sliceParticles->gameObject()->SetActive(true);
    sliceParticles->Stop();
    sliceParticles->Play();
  }
  if (ShootPivot) {
    ShootPivot->gameObject()->SetActive(true);
    ShootPivot->Play();
  }
}

}  // namespace vt
