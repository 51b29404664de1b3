#include "rewards/RewardAlerts.h"

#include "platform/Log.h"
#include "ui/AlertUIPanel.h"

namespace vt {

void RewardAlert(const std::string& text, std::function<void()> onOk) {
  AlertUIPanel* alert = AlertUIPanel::GetInstance();
  if (!alert) {
    LogInfo("Alert: " + text);
    if (onOk) onOk();
    return;
  }
  alert->ShowText(text, [onOk = std::move(onOk)](bool) {
    if (onOk) onOk();
  });
}

void RewardUnlockAlert(const std::string& text, const SpriteRef& picture, std::function<void(bool)> answer,
                       bool isCancel) {
  AlertUIPanel* alert = AlertUIPanel::GetInstance();
  if (!alert) {
    LogInfo("Alert: " + text);
    if (answer) answer(true);
    return;
  }
  alert->ShowAlertUnlock(text, [answer = std::move(answer)](bool ok) {
    if (answer) answer(ok);
  }, picture, isCancel);
}

void RewardUnlockAlert(const std::string& text, const SpriteRef& first, const SpriteRef& second) {
  AlertUIPanel* alert = AlertUIPanel::GetInstance();
  if (!alert) {
    LogInfo("Alert: " + text);
    return;
  }
  alert->ShowAlertUnlock(text, nullptr, first, second);
}

}  // namespace vt
