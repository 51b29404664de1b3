#pragma once
// Base of every navigable panel of the home screen. Back (wired to a panel's
// back button) closes the top panel of the panel manager's stack.
#include "platform/engine/Component.h"

namespace vt {

class PanelCore : public Component {
 public:
  virtual void Back();
  // Closes this popup: through the panel manager when it is the manager's
  // popup, otherwise by switching its object off.
  void ClosePopup();
  // False while the panel must stay open (a popup paying out); the panel
  // manager then refuses to close it or open another popup over it.
  virtual bool CanClose() const { return true; }
};

// Panels that only mark a scene object as a panel.
class InsertNameUIPanel : public PanelCore {};
class DownloadingUIPanel : public PanelCore {};
class PvpUIPnl : public PanelCore {};
class ChampionsLeagueUIPnl2 : public PanelCore {};

}  // namespace vt
