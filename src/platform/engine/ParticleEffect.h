#pragma once
// A particle effect on a scene object: played, stopped and restarted by game
// code. It keeps only its state (playing, how often it started) for now; the
// renderer draws it from that.
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class ParticleEffect final : public Component {
 public:
  explicit ParticleEffect(std::string effectName = "") : effect(std::move(effectName)) {}

  // Starts the effect from its beginning (a running one restarts).
  void Play();
  // Stops emitting; with clear, what is already out vanishes too.
  void Stop(bool clear = true);
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }
  // Game time of the last Play.
  double startTime() const { return startTime_; }

  std::string effect;  // which effect the renderer draws

 private:
  bool playing_ = false;
  int playCount_ = 0;
  double startTime_ = 0;
};

}  // namespace vt
