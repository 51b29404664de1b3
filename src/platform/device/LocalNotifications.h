#pragma once
// Local notifications of the device: shown later by the desktop even while the
// game is closed. The calls follow the notification service of the phones the
// game came from: a data-privacy consent, initialise (which may fail: then the
// service says why and schedules nothing), clear the delivered ones, cancel
// the pending ones, schedule one after a delay with an optional repeat.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vt {

struct LocalNotification {
  std::string title;
  std::string subtitle;
  std::string body;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void SetConsent(bool granted) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // Why the service is not initialised (empty when it is).
  virtual std::string NotInitializedReason() const = 0;
  virtual void ClearDelivered() = 0;
  virtual void CancelPending() = 0;
  // Shows `notification` after `delay`, then again every `repeat` when given.
  // False (logged) when it could not be scheduled.
  virtual bool Schedule(const LocalNotification& notification, std::chrono::seconds delay,
                        std::optional<std::chrono::seconds> repeat) = 0;
  // The pending ones, one human-readable line each.
  virtual std::vector<std::string> Pending() = 0;
};

}  // namespace vt
