#pragma once
// The home screen's panel manager: one full-screen panel at a time on a stack,
// plus at most one popup over it. Panels are authored objects found by the
// exact name of their scene object in `Panels`; nothing here creates a screen.
// A manager registers itself when no live one is registered (one destroyed
// with its scene counts as none), and starts its stack with `currPanel`, the
// panel visible when the scene opens.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"

namespace vt {

class PanelCore;

class ManagerUI : public Component {
 public:
  ~ManagerUI() override;
  // Optional for its callers: only the home scene has one, so a panel's back
  // button in the in-game scene does nothing.
  static ManagerUI* GetInstance();

  std::vector<PanelCore*> Panels;
  PanelCore* currPanel = nullptr;
  PanelCore* currPopup = nullptr;
  std::vector<PanelCore*> stackPanels;  // back() is the top

  // Opens a full-screen panel on top of the stack; the one under it is hidden.
  void PushPanel(const std::string& namePanel);
  // Opens a popup over the current panel, replacing the previous popup
  // (refused while that one cannot close).
  void PushPopupPanel(const std::string& namePanel);
  // Hides the current popup unless it cannot close; currPopup keeps pointing at it.
  void PopPopupPanel();
  void HideCurrPanel();
  void UnHideCurrPanel();
  // Closes the top panel and shows the one under it (if any).
  void Back();
  // First panel whose object is named exactly so; logs "Null panel name" when none.
  PanelCore* GetPanelByName(const std::string& namePanel) const;
  // The same without the log, for a panel a scene may not have.
  PanelCore* FindPanel(const std::string& namePanel) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline SingleInstance<ManagerUI> instance{"ManagerUI"};
};

}  // namespace vt
