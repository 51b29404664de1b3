#pragma once
// What the floors below the play ask of the game around them: the player's
// gold, whether an own-music import is paid with gold and at what price, the
// storage permissions, the modal alert box and analytics. The game manager
// answers it and is the current one while it is the registered manager, so
// own-music import and the cloud start-up reach it without knowing the play.
#include <functional>
#include <memory>
#include <string>

#include "core/AnalyticsSink.h"

namespace vt {

// One modal alert with a single OK button; onClose runs when it is closed.
struct AlertRequest {
  std::string title;
  std::string content;
  std::string colour;
  std::function<void()> onClose;
};

class GameServices {
 public:
  virtual ~GameServices() { StopBeingCurrent(); }

  // The live game's services; none before the game manager wakes.
  static GameServices* Current() { return current_; }

  virtual int GetCurrGold() const = 0;
  virtual void AddGold(int gold) = 0;
  // The gold an own-music import costs when it is paid with gold.
  virtual int UploadPrice() const = 0;
  virtual bool IsUploadPaidWithGold() const = 0;
  virtual void SetUploadPaidWithGold(bool paid) = 0;
  // Whether the player granted `permission`; a platform that asks none grants all.
  virtual bool HasPermission(const std::string& permission) const = 0;
  // Asks for the permission; true when it is already granted.
  virtual bool AskAccessPermission(const std::string& permission) = 0;
  // Shows the alert box; false when nothing can show it (the caller logs and
  // counts the alert as closed).
  virtual bool ShowAlert(const AlertRequest& alert) = 0;
  virtual void AnalyticsLog(const std::string& eventName) = 0;
  virtual void UseAnalytics(std::shared_ptr<AnalyticsSink> sink) = 0;

 protected:
  void BecomeCurrent() { current_ = this; }
  void StopBeingCurrent() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline GameServices* current_ = nullptr;
};

}  // namespace vt
