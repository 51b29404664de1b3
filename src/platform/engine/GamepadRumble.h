#pragma once
// Whether a connected gamepad can rumble, for the settings screen's vibration
// switch. False when the game-controller system is not running.
namespace vt {

bool AnyGamepadCanRumble();

}  // namespace vt
