#pragma once
// A stand-in notification service: initialises or not as told, and keeps the
// pending notifications the way a device would (cancel empties them).
#include <string>
#include <vector>

#include "platform/device/LocalNotifications.h"

namespace vt {

class FakeLocalNotifications : public LocalNotifications {
 public:
  bool canInitialize = true;
  std::vector<bool> consents;  // each SetConsent, in order
  std::vector<std::string> calls;  // "consent", "init", "clear", "cancel", "schedule", in order
  struct Pending {
    LocalNotification content;
    std::chrono::seconds delay;
    std::optional<std::chrono::seconds> repeat;
  };
  std::vector<Pending> pending;
  int delivered = 1;  // shown and not yet cleared

  void SetConsent(bool granted) override {
    consents.push_back(granted);
    calls.push_back("consent");
  }
  void Initialize() override {
    calls.push_back("init");
    initialized_ = canInitialize;
  }
  bool IsInitialized() const override { return initialized_; }
  std::string NotInitializedReason() const override { return initialized_ ? "" : "no session timer here"; }
  void ClearDelivered() override {
    calls.push_back("clear");
    delivered = 0;
  }
  void CancelPending() override {
    calls.push_back("cancel");
    pending.clear();
  }
  bool Schedule(const LocalNotification& content, std::chrono::seconds delay,
                std::optional<std::chrono::seconds> repeat) override {
    calls.push_back("schedule");
    pending.push_back({content, delay, repeat});
    return true;
  }
  std::vector<std::string> Pending() override { return {}; }

 private:
  bool initialized_ = false;
};

}  // namespace vt
