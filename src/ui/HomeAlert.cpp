#include "ui/HomeAlert.h"

#include "platform/Log.h"
#include "ui/AlertUIPanel.h"

namespace vt {

void ShowHomeAlert(const std::string& message) {
  if (AlertUIPanel* alert = AlertUIPanel::GetInstance()) {
    alert->ShowText(message, nullptr, false, "white");
    return;
  }
  LogInfo(message);
}

}  // namespace vt
