#include "ingame/GunSynicFx.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"

namespace vt {

void GunSynicFx::OnEnable() { GameEventManager::PlayerHitNode.AddListener(this, &GunSynicFx::OnSliceEvent); }

void GunSynicFx::OnDisable() { GameEventManager::PlayerHitNode.RemoveListener(this, &GunSynicFx::OnSliceEvent); }

void GunSynicFx::OnSliceEvent(std::int32_t /*id*/) {
  if (sliceParticles) {
    sliceParticles->gameObject()->SetActive(true);
    sliceParticles->Stop();
    sliceParticles->Play();
  }
  if (ShootPivoit) {
    ShootPivoit->gameObject()->SetActive(true);
    ShootPivoit->Play();
  }
}

}  // namespace vt
