#include "platform/engine/GamepadRumble.h"

#include <SDL.h>

namespace vt {

bool AnyGamepadCanRumble() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return false;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // An opened controller is counted (SDL keeps one per device), so this
    // does not open and close the devices the game already holds.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (pad && SDL_GameControllerHasRumble(pad) == SDL_TRUE) return true;
  }
  return false;
}

}  // namespace vt
