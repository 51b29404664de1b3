#include "ingame/GlassBreak.h"

#include "ingame/Visual.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/PoolManager.h"

namespace vt {

void GlassBreak::OnSpawned() {
  if (fxBreak) fxBreak->Play();
  DisableThis();
}

void GlassBreak::DisableThis() { StartCoroutine(ReturnLater()); }

Task GlassBreak::ReturnLater() {
  co_await DelayRealtime(kLifetimeMs);
  PoolManager::Despawn(gameObject());
}

void BuildGlassBreak(GameObject& obj) {
  auto* image = obj.AddComponent<Visual>(VisualShape::Sprite, Vec3{1.2f, 1.2f, 1.2f}, Color{210, 240, 255, 200});
  image->sprite = "glass_break";
  image->layer = VisualLayer::Overlay;
  auto* effect = obj.AddComponent<ParticleEffect>("glass_break");
  auto* glass = obj.AddComponent<GlassBreak>();
  glass->img = image;
  glass->fxBreak = effect;
}

}  // namespace vt
