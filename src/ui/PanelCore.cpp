#include "ui/PanelCore.h"

#include "ui/ManagerUI.h"

namespace vt {

void PanelCore::Back() {
  if (ManagerUI* manager = ManagerUI::GetInstance()) manager->Back();
}

}  // namespace vt
