#include "platform/backends/input/SdlGamepads.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace vt {

SdlGamepads::SdlGamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogInfo(std::string("Gamepads are off: ") + SDL_GetError());
    return;
  }
  subsystem_ = true;
  // Pads already plugged in also arrive as device-added events; Open skips repeats.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

SdlGamepads::~SdlGamepads() {
  for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex) {
  if (!subsystem_ || !SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const Pad& pad : pads_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller)) == id) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    LogError(std::string("A gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  const bool rumbles = SDL_GameControllerHasRumble(pad) == SDL_TRUE;
  pads_.push_back({pad, rumbles});
  const char* name = SDL_GameControllerName(pad);
  LogInfo(std::string("Gamepad connected: ") + (name ? name : "unnamed") + (rumbles ? "" : " (no rumble)"));
}

void SdlGamepads::Close(int instanceId) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [instanceId](const Pad& pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller)) == instanceId;
  });
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->controller);
  pads_.erase(it);
  LogInfo("Gamepad disconnected");
}

void SdlGamepads::OnEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) Open(event.cdevice.which);
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) Close(event.cdevice.which);
}

bool SdlGamepads::CanRumble() const {
  return std::any_of(pads_.begin(), pads_.end(), [](const Pad& pad) { return pad.rumbles; });
}

bool SdlGamepads::Rumble(int milliseconds) {
  bool any = false;
  for (const Pad& pad : pads_) {
    // Full strength on both motors; a pad without motors answers -1.
    if (SDL_GameControllerRumble(pad.controller, 0xFFFF, 0xFFFF, static_cast<Uint32>(milliseconds)) == 0) any = true;
  }
  return any;
}

}  // namespace vt
