#pragma once
// The connected gamepads (SDL's game-controller layer): opened at start and
// when plugged in, closed when pulled out, so hot-plugging works while the
// game runs. They are also the desktop's vibrator (their rumble). Their
// buttons and sticks reach the game through SdlInputTranslator.
#include <memory>
#include <vector>

#include "platform/device/Vibrate.h"

union SDL_Event;
struct _SDL_GameController;

namespace vt {

class SdlGamepads : public Vibrator {
 public:
  SdlGamepads();
  ~SdlGamepads() override;
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Opens or closes pads on SDL's device-added and device-removed events.
  void OnEvent(const SDL_Event& event);

  bool Connected() const override { return !pads_.empty(); }
  // Asked of the pads this holds, so it follows every plug and pull.
  bool CanRumble() const override;
  bool Rumble(int milliseconds) override;

 private:
  void Open(int deviceIndex);
  void Close(int instanceId);

  bool subsystem_ = false;
  struct Pad {
    _SDL_GameController* controller;
    bool rumbles;
  };
  std::vector<Pad> pads_;
};

}  // namespace vt
