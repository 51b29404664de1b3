#pragma once
// The reminder notifications, scheduled on the device each time the game
// starts: clear the delivered ones and cancel the pending ones, then three
// reminders 24 h, 72 h and 144 h from now, the last repeating every week. So
// the reminders always count from the last start. When the service is not
// initialised there are no reminders for that run (one log line); the
// player's consent (settings.ini `reminders`, on by default) is given to the
// service as it is, and without it the pending ones are only cancelled.
#include <chrono>

#include "platform/device/LocalNotifications.h"
#include "platform/engine/Component.h"

namespace vt {

class NotificationManager : public Component {
 public:
  static constexpr std::chrono::hours kFirst{24}, kSecond{72}, kThird{144};
  static constexpr std::chrono::hours kWeek{24 * 7};

  NotificationManager(LocalNotifications& notifications, bool consent)
      : notifications_(notifications), consent_(consent) {}

  void Start() override;

  void ScheduleRepeatLocalNotification();
  // The content in the current language.
  static LocalNotification PrepareNotificationContent();

 private:
  LocalNotifications& notifications_;
  bool consent_;
};

}  // namespace vt
