#include "platform/engine/ParticleEffect.h"

#include "platform/engine/Time.h"

namespace vt {

void ParticleEffect::Play() {
  playing_ = true;
  ++playCount_;
  startTime_ = Time::time();
}

void ParticleEffect::Stop(bool /*clear*/) { playing_ = false; }

}  // namespace vt
