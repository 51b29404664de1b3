#pragma once
// The device services a start of the game's window brings up: the reminder
// notifications (cancelled and scheduled again) and the attribution start-up.
// A scripted run (one that quits by itself) leaves the player's reminders alone.
#include <memory>

namespace vt {

class ProcessRunner;
class SettingsFile;
class SystemdReminders;

class DeviceStartup {
 public:
  // Adds the start-up components to a lasting object; they run on the next frame.
  DeviceStartup(const SettingsFile& settings, bool scheduleReminders);
  ~DeviceStartup();
  DeviceStartup(const DeviceStartup&) = delete;
  DeviceStartup& operator=(const DeviceStartup&) = delete;

 private:
  std::unique_ptr<ProcessRunner> runner_;
  std::unique_ptr<SystemdReminders> reminders_;
};

// The reminder service of this desktop for the current data dir.
std::unique_ptr<SystemdReminders> DesktopReminders(ProcessRunner& runner);

}  // namespace vt
