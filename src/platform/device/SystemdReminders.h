#pragma once
// Local notifications on a Linux desktop: each one is a transient systemd user
// timer (`systemd-run --user`) that runs this game's own binary as
// `vantorel remind --data-dir DIR`, which shows the reminder through the
// desktop's notification service. Timers are named after the data dir, so
// each data dir cancels and replaces only its own. The first showing is a
// calendar time in local time (the delay added to the clock); a repeat then
// follows from each showing. Without a reachable user systemd (CI, a bare X
// server, a container) the service is not initialised and says why.
// The data-privacy consent is kept as given: without it nothing is scheduled.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "platform/device/LocalNotifications.h"
#include "platform/device/ProcessRunner.h"

namespace vt {

struct SystemdRemindersSetup {
  std::string selfPath;  // the game's own binary
  std::string dataDir;
  std::function<std::time_t()> now;  // the wall clock; std::time by default
};

class SystemdReminders : public LocalNotifications {
 public:
  SystemdReminders(ProcessRunner& runner, SystemdRemindersSetup setup);

  void SetConsent(bool granted) override { consent_ = granted; }
  void Initialize() override;
  bool IsInitialized() const override { return reason_.empty(); }
  std::string NotInitializedReason() const override { return reason_; }
  void ClearDelivered() override;
  void CancelPending() override;
  bool Schedule(const LocalNotification& notification, std::chrono::seconds delay,
                std::optional<std::chrono::seconds> repeat) override;
  std::vector<std::string> Pending() override;

  // "vantorel-remind-<8 hex digits of the data dir>-".
  std::string UnitPrefix() const;
  // systemd's calendar form of a time, in local time: "2027-01-02 10:00:00".
  static std::string CalendarTime(std::time_t at);

 private:
  ProcessRunner& runner_;
  SystemdRemindersSetup setup_;
  bool consent_ = false;
  std::string reason_ = "not initialised";
  int scheduled_ = 0;
};

// Shows one notification now through the freedesktop notification service
// (gdbus, the session bus) and remembers its id in the data dir, so the next
// start can take it off the screen again. False, with a log line, when the
// desktop has no notification service.
bool ShowDesktopNotification(ProcessRunner& runner, const std::string& dataDir, const LocalNotification& notification);
// Takes the last notification shown from this data dir off the screen, when
// the desktop still shows it (same boot).
void CloseShownNotification(ProcessRunner& runner, const std::string& dataDir);

}  // namespace vt
