#pragma once
// The audio-offset calibration screen, a scene of its own: a click track
// plays and the player taps along (see ui/AudioCalibrationUI.h). Opened from
// the settings screen it goes back to home on Escape, and a moment after the
// offset is saved; `vantorel calibrate` runs it alone and ends the window.
namespace vt {

class GameSession;

inline constexpr const char* CALIBRATE_SCENE = "Calibrate";

void BuildCalibrateScene(GameSession& session, bool backToHome);

}  // namespace vt
