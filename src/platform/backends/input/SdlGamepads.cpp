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
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex) {
  if (!subsystem_ || !SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (SDL_GameController* pad : pads_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    LogError(std::string("A gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  pads_.push_back(pad);
  const char* name = SDL_GameControllerName(pad);
  LogInfo(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

void SdlGamepads::Close(int instanceId) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [instanceId](SDL_GameController* pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instanceId;
  });
  if (it == pads_.end()) return;
  SDL_GameControllerClose(*it);
  pads_.erase(it);
  LogInfo("Gamepad disconnected");
}

void SdlGamepads::OnEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) Open(event.cdevice.which);
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) Close(event.cdevice.which);
}

bool SdlGamepads::Rumble(int milliseconds) {
  bool any = false;
  for (SDL_GameController* pad : pads_) {
    // Full strength on both motors; a pad without motors answers -1.
    if (SDL_GameControllerRumble(pad, 0xFFFF, 0xFFFF, static_cast<Uint32>(milliseconds)) == 0) any = true;
  }
  return any;
}

}  // namespace vt
