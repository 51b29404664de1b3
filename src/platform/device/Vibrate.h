#pragma once
// The device's vibrator. On the desktop it is a connected gamepad's rumble: the
// window loop installs its gamepads as the vibrator while it runs, and with no
// gamepad connected (or no window) a vibration does nothing.
#include <cstdint>
#include <span>

namespace vt {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual bool Connected() const = 0;
  // Whether a connected device has motors (a pad without them is connected
  // but cannot rumble).
  virtual bool CanRumble() const { return Connected(); }
  // Rumbles every connected pad for `milliseconds`; false when none rumbled.
  virtual bool Rumble(int milliseconds) = 0;
};

class Vibrate {
 public:
  // The backend in use, or nullptr; the caller keeps it alive while installed.
  static void SetVibrator(Vibrator* vibrator);
  static Vibrator* CurrentVibrator();
  // Whether the vibrator in use can rumble now: what the settings' vibration
  // switch is shown for. False with none installed.
  static bool CanRumble();

  // True when a vibrator took the vibration.
  static bool AndroidVibrate(std::int64_t milliseconds);
  // A pattern of alternating off and on times (milliseconds, starting with off).
  // A rumble has no pattern of its own, so the pattern's on times are played as
  // one rumble of their total length; `repeat` (an index to loop from, -1 for
  // none) cannot loop a single rumble and only one pass is played.
  static bool AndroidVibrate(std::span<const std::int64_t> pattern, int repeat);
};

// Installs a vibrator for its own lifetime, restoring the previous one after.
class ScopedVibrator {
 public:
  explicit ScopedVibrator(Vibrator* vibrator) : previous_(Vibrate::CurrentVibrator()) {
    Vibrate::SetVibrator(vibrator);
  }
  ~ScopedVibrator() { Vibrate::SetVibrator(previous_); }
  ScopedVibrator(const ScopedVibrator&) = delete;
  ScopedVibrator& operator=(const ScopedVibrator&) = delete;

 private:
  Vibrator* previous_;
};

}  // namespace vt
