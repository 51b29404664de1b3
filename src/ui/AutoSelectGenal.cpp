#include "ui/AutoSelectGenal.h"

#include <algorithm>
#include <utility>

#include "core/GameEventManager.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/GenalTable.h"
#include "ui/RectTransform.h"

namespace vt {

void AutoSelectGenal::Start() { StartCoroutine(FirstSnap()); }

Task AutoSelectGenal::FirstSnap() {
  co_await WaitForSeconds(0.5);
  GameManager* gm = RequireInstance<GameManager>("the genre strip needs the game manager");
  SnapPanelByGenalId(gm ? gm->idGenalList : 2);
}

void AutoSelectGenal::Update() {
  for (const Finger& finger : Input::fingers())
    if (finger.up) {
      OnFingerUp();
      break;
    }
}

int AutoSelectGenal::ShownTab() const { return currId < 0 ? 2 : currId; }

bool AutoSelectGenal::OnTabMoveKey(int dx) {
  if (dx == 0) return false;
  const int to = ShownTab() + dx;
  if (to >= 0 && to < kGenalTabCount) SnapPanelByGenalId(to);  // the keys keep the chosen tab in the middle
  return true;
}

int AutoSelectGenal::NearestTab() const {
  if (!tfContent || !tfSelect) return -1;
  std::vector<float> centres;
  centres.reserve(tfs.size());
  for (RectTransform* tab : tfs) centres.push_back(tfContent->anchoredPosition.x + (tab ? tab->anchoredPosition.x : 1e9f));
  return NearestGenalTab(centres, tfSelect->anchoredPosition.x);
}

void AutoSelectGenal::OnFingerUp() {
  const bool dragged = std::exchange(dragged_, false);
  // A lift after a click leaves the marker on the clicked tab.
  if (!dragged && tfSelect && tfSelect->anchoredPosition.x != 0) return;
  if (int p = NearestTab(); p >= 0) SnapPanelByGenalId(p);
}

void AutoSelectGenal::SnapPanelByGenalId(int position) {
  if (tfContent) tfContent->anchoredPosition.x = GenalStripX(position);
  if (tfSelect) tfSelect->anchoredPosition.x = 0;
  ChooseGenal(position);
}

void AutoSelectGenal::SelectTab(int position) {
  if (tfContent && tfSelect && position >= 0 && position < static_cast<int>(tfs.size()) && tfs[position]) {
    float strip = tfContent->anchoredPosition.x;
    const float centre = strip + tfs[position]->anchoredPosition.x;
    if (centre > kClearHalfWidth) strip -= centre - kClearHalfWidth;
    if (centre < -kClearHalfWidth) strip += -kClearHalfWidth - centre;
    tfContent->anchoredPosition.x = strip;
    tfSelect->anchoredPosition.x = strip + tfs[position]->anchoredPosition.x;
  } else if (tfContent) {
    tfContent->anchoredPosition.x = GenalStripX(position);
  }
  ChooseGenal(position);
}

void AutoSelectGenal::ChooseGenal(int position) {
  if (GameManager* gm = RequireInstance<GameManager>("the genre strip needs the game manager"))
    gm->idGenalList = position;
  if (position == currId) return;
  currId = position;
  GameEventManager::GenalSelectEvent.Invoke(static_cast<int>(GenalOfPosition(position)));
}

void AutoSelectGenal::OnDrag(const PointerEvent& e) {
  if (!tfContent) return;
  const RectTransform* bar = gameObject()->GetComponent<RectTransform>();
  const float pixelsPerUnit = bar && bar->scale.x > 0 ? bar->scale.x : 1.0f;
  dragged_ = true;
  const float lo = GenalStripX(kGenalTabCount - 1) - 120, hi = GenalStripX(0) + 120;
  tfContent->anchoredPosition.x = std::clamp(tfContent->anchoredPosition.x + e.delta.x / pixelsPerUnit, lo, hi);
}

}  // namespace vt
