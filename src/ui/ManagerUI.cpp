/*
 * Shows and hides panels by switching their scene objects on and off. PushPanel and Back work on
 * the stack and currPanel, while currPopup is kept apart from both, so opening or closing a popup
 * leaves the panel below as it is. Names are looked up in Panels, and an unknown name changes
 * nothing.
 */
#include "ui/ManagerUI.h"

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/PanelCore.h"

namespace vt {

// Released here as well as in OnDestroy, so the registration also ends when the object is deleted
// without that call.
ManagerUI::~ManagerUI() { instance.Release(*this); }

ManagerUI* ManagerUI::GetInstance() { return instance.Get(); }

void ManagerUI::Awake() {
  instance.ClaimIfFree(*this);
  stackPanels.clear();
  if (currPanel) stackPanels.push_back(currPanel);
}

void ManagerUI::OnDestroy() { instance.Release(*this); }

PanelCore* ManagerUI::FindPanel(const std::string& namePanel) const {
  for (PanelCore* p : Panels)
    if (p && p->gameObject()->name == namePanel) return p;
  return nullptr;
}

PanelCore* ManagerUI::GetPanelByName(const std::string& namePanel) const {
  PanelCore* panel = FindPanel(namePanel);
  if (!panel) LogInfo("Null panel name");
  return panel;
}

void ManagerUI::PushPanel(const std::string& namePanel) {
  PanelCore* panel = GetPanelByName(namePanel);
  if (!panel) return;
  // Pushing the panel already on show would put it on the stack twice, and the first Back would
  // seem to do nothing. The active test still lets a hidden one be pushed again.
  if (currPanel && currPanel->gameObject()->name == panel->gameObject()->name &&
      currPanel->gameObject()->activeSelf())
    return;
  if (!stackPanels.empty()) stackPanels.back()->gameObject()->SetActive(false);
  currPanel = panel;
  panel->gameObject()->SetActive(true);
  stackPanels.push_back(panel);
}

void ManagerUI::PushPopupPanel(const std::string& namePanel) {
  PanelCore* panel = GetPanelByName(namePanel);
  if (!panel) return;
  // Only a popup that is still visible can refuse; one already hidden does not block the next.
  if (currPopup && currPopup->gameObject()->activeSelf() && !currPopup->CanClose()) {
    LogInfo("Popup " + currPopup->gameObject()->name + " stays open; " + namePanel + " not opened");
    return;
  }
  // Hiding comes before showing, so reopening the same popup switches it off and on and leaves it
  // visible.
  if (currPopup) currPopup->gameObject()->SetActive(false);
  currPopup = panel;
  panel->gameObject()->SetActive(true);
}

void ManagerUI::PopPopupPanel() {
  if (currPopup && !currPopup->CanClose()) return;
  if (currPopup) currPopup->gameObject()->SetActive(false);
}

void ManagerUI::HideCurrPanel() {
  if (currPanel) currPanel->gameObject()->SetActive(false);
}

void ManagerUI::UnHideCurrPanel() {
  if (currPanel) currPanel->gameObject()->SetActive(true);
}

void ManagerUI::Back() {
  // An empty stack (its only panel already popped) has nothing to close.
  if (stackPanels.empty()) return;
  stackPanels.back()->gameObject()->SetActive(false);
  stackPanels.pop_back();
  // With A below B on the stack, Back hides B, pops it and shows A. After the last panel is
  // closed, currPanel still points at it, but inactive, so PushPanel can open it again.
  if (stackPanels.empty()) return;
  if (PanelCore* top = GetPanelByName(stackPanels.back()->gameObject()->name)) {
    currPanel = top;
    top->gameObject()->SetActive(true);
  }
}

}  // namespace vt
