#include "ingame/GoldPickupFx.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"

namespace vt {

void GoldPickupFx::OnEnable() { GameEventManager::ComboRewardEvent.AddListener(this, &GoldPickupFx::OnPickup); }

void GoldPickupFx::OnDisable() { GameEventManager::ComboRewardEvent.RemoveListener(this, &GoldPickupFx::OnPickup); }

void GoldPickupFx::OnPickup(int) {
  if (!fx) return;
  if (at) fx->transform().SetPosition(at->transform().position());
  fx->SetActive(false);
  fx->SetActive(true);
  if (auto* burst = fx->GetComponent<ParticleEffect>()) burst->Play();
}

}  // namespace vt
