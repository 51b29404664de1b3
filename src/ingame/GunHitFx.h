#pragma once
// The aircraft gun's hit particles: while active, every PlayerHitNode restarts
// `sliceParticles` from its beginning (a second hit cuts the first short) and
// plays `ShootPivot`.
#include <cstdint>

#include "platform/engine/Component.h"

namespace vt {

class ParticleEffect;

class GunHitFx : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnSliceEvent(std::int32_t id);

  ParticleEffect* sliceParticles = nullptr;
  ParticleEffect* ShootPivot = nullptr;
};

}  // namespace vt
