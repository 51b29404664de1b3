#pragma once
// A stand-in gamepad rumble: records each rumble's length and when it came.
#include <vector>

#include "platform/device/Vibrate.h"
#include "platform/engine/Time.h"

namespace vt {

class FakeVibrator : public Vibrator {
 public:
  bool connected = true;
  bool hasMotors = true;
  struct Rumbled {
    int milliseconds;
    double at;  // unscaled game time
  };
  std::vector<Rumbled> rumbles;

  bool Connected() const override { return connected; }
  bool CanRumble() const override { return connected && hasMotors; }
  bool Rumble(int milliseconds) override {
    rumbles.push_back({milliseconds, Time::unscaledTime()});
    return true;
  }
};

}  // namespace vt
