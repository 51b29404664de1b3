/*
 * Closes panels through ManagerUI where it can; a panel that is not its current popup only
 * switches its own object off.
 */
#include "ui/PanelCore.h"

#include "platform/engine/GameObject.h"
#include "ui/ManagerUI.h"

namespace vt {

void PanelCore::ClosePopup() {
  if (ManagerUI* ui = ManagerUI::GetInstance(); ui && ui->currPopup == this)
    ui->PopPopupPanel();
  else
    gameObject()->SetActive(false);
}

void PanelCore::Back() {
  if (ManagerUI* manager = ManagerUI::GetInstance()) manager->Back();
}

}  // namespace vt
