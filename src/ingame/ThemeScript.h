#pragma once
// The theme scenery behind the lanes (made by GameManager::CreateTheme from the
// theme's template): while active, every hit node restarts its slice particles.
#include "core/WidgetTargets.h"
#include "platform/engine/Component.h"

namespace vt {

class ParticleEffect;

class ThemeScript : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnSliceEvent(int id);

  SpriteTarget* shadow = nullptr;
  ParticleEffect* sliceParticles = nullptr;
};

}  // namespace vt
