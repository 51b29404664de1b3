#pragma once
// The genre bar of the song screen: a strip of eight tabs dragged sideways
// under a fixed marker. Lifting any finger anywhere snaps the strip to the tab
// nearest the marker; a tab's button snaps to that tab. Snapping stores the
// position in GameManager.idGenalList, sets the strip's x from the genre
// table and, when the position changed, raises GenalSelectEvent with the
// tab's genre. Half a second after it starts it snaps to the stored position.
// Positions are reference units of the canvas, so the bar scales with the window.
// From the keyboard the chosen tab is the bar's one stop: Left and Right on
// it move to the genre beside it.
// A tab chosen by a click keeps the strip still under the
// pointer and moves the marker onto the tab (SelectTab); the strip scrolls
// only as far as needed when the tab would leave the bar's clear middle
// (kClearHalfWidth). A drag and its lift snap as above, the marker back in
// the middle; a lift without a drag leaves a moved marker where it is.
#include <vector>

#include "platform/engine/Component.h"
#include "ui/UiElement.h"

namespace vt {

class RectTransform;

class AutoSelectGenal : public Component, public UiPointerHandler {
 public:
  int currId = -1;
  RectTransform* tfSelect = nullptr;      // the marker
  std::vector<RectTransform*> tfs;        // tabs 0..7, children of tfContent
  RectTransform* tfContent = nullptr;     // the strip

  // How far from the bar's middle a tab stays in full view (the tabs fade past it).
  static constexpr float kClearHalfWidth = 360;

  void OnClickGenal(int position) { SelectTab(position); }
  // Chooses the tab by moving the marker onto it (see above).
  void SelectTab(int position);
  // The tab in the middle of the bar: the one the keys stop at.
  int ShownTab() const;
  // Left and Right on the focused tab: the genre beside it.
  bool OnTabMoveKey(int dx);
  void SnapPanelByGenalId(int position);
  // The finger-up rule: the tab nearest the marker, or -1.
  int NearestTab() const;
  void OnFingerUp();

  void Start() override;
  void Update() override;

  bool IsDragHandler() const override { return true; }
  void OnDrag(const PointerEvent& e) override;

 private:
  Task FirstSnap();
  void ChooseGenal(int position);
  bool dragged_ = false;
};

}  // namespace vt
