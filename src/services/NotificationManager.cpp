#include "services/NotificationManager.h"

#include "core/StringDictionary.h"
#include "platform/Log.h"

namespace vt {

void NotificationManager::Start() { ScheduleRepeatLocalNotification(); }

LocalNotification NotificationManager::PrepareNotificationContent() {
  // The title is the game's name, the same in every language.
  return {std::string(StringDictionary::STRING_051) + "!", StringDictionary::Get("NOTIFY_SUBTITLE"),
          StringDictionary::Get("NOTIFY_BODY")};
}

void NotificationManager::ScheduleRepeatLocalNotification() {
  notifications_.SetConsent(consent_);
  notifications_.Initialize();
  if (!notifications_.IsInitialized()) {
    LogInfo("No reminders this run: " + notifications_.NotInitializedReason());
    return;
  }
  notifications_.ClearDelivered();
  notifications_.CancelPending();
  if (!consent_) {
    LogInfo("Reminders are off (reminders=0 in settings.ini)");
    return;
  }
  const LocalNotification content = PrepareNotificationContent();
  int scheduled = 0;
  scheduled += notifications_.Schedule(content, kFirst, std::nullopt);
  scheduled += notifications_.Schedule(content, kSecond, std::nullopt);
  scheduled += notifications_.Schedule(content, kThird, std::chrono::seconds(kWeek));
  LogInfo("Reminders scheduled: " + std::to_string(scheduled) + " of 3");
}

}  // namespace vt
