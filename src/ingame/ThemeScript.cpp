#include "ingame/ThemeScript.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"

namespace vt {

void ThemeScript::OnEnable() { GameEventManager::PlayerHitNode.AddListener(this, &ThemeScript::OnSliceEvent); }

void ThemeScript::OnDisable() { GameEventManager::PlayerHitNode.RemoveListener(this, &ThemeScript::OnSliceEvent); }

void ThemeScript::OnSliceEvent(int /*id*/) {
  if (!sliceParticles) return;
  sliceParticles->gameObject()->SetActive(true);
  sliceParticles->Stop();
  sliceParticles->Play();
}

}  // namespace vt
