#pragma once
// The miss effect, a member of the pool "Fxs": each time the pool hands it out
// it plays its break effect and, 500 ms of real time later (also while the game
// is paused), returns itself to the pool. BuildGlassBreak dresses a pool
// object into this effect.
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

namespace vt {

class GameObject;
class ParticleEffect;
class Visual;

class GlassBreak : public Component {
 public:
  static constexpr const char* POOL_NAME = "Fxs";
  static constexpr int kLifetimeMs = 500;

  void OnSpawned() override;
  void DisableThis();

  Visual* img = nullptr;
  ParticleEffect* fxBreak = nullptr;

 private:
  Task ReturnLater();
};

void BuildGlassBreak(GameObject& obj);

}  // namespace vt
