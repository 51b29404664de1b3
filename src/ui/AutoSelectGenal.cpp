#include "ui/AutoSelectGenal.h"

#include <algorithm>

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
  // The keyboard's way along the bar.
  const int at = currId < 0 ? 2 : currId;
  if (Input::GetKeyDown(Key::Left) && at > 0) SnapPanelByGenalId(at - 1);
  if (Input::GetKeyDown(Key::Right) && at < kGenalTabCount - 1) SnapPanelByGenalId(at + 1);
}

int AutoSelectGenal::NearestTab() const {
  if (!tfContent || !tfSelect) return -1;
  std::vector<float> centres;
  centres.reserve(tfs.size());
  for (RectTransform* tab : tfs) centres.push_back(tfContent->anchoredPosition.x + (tab ? tab->anchoredPosition.x : 1e9f));
  return NearestGenalTab(centres, tfSelect->anchoredPosition.x);
}

void AutoSelectGenal::SnapPanelByGenalId(int position) {
  if (GameManager* gm = RequireInstance<GameManager>("the genre strip needs the game manager"))
    gm->idGenalList = position;
  if (tfContent) tfContent->anchoredPosition.x = GenalStripX(position);
  if (position == currId) return;
  currId = position;
  GameEventManager::GenalSelectEvent.Invoke(static_cast<int>(GenalOfPosition(position)));
}

void AutoSelectGenal::OnDrag(const PointerEvent& e) {
  if (!tfContent) return;
  const RectTransform* bar = gameObject()->GetComponent<RectTransform>();
  const float pixelsPerUnit = bar && bar->scale.x > 0 ? bar->scale.x : 1.0f;
  const float lo = GenalStripX(kGenalTabCount - 1) - 120, hi = GenalStripX(0) + 120;
  tfContent->anchoredPosition.x = std::clamp(tfContent->anchoredPosition.x + e.delta.x / pixelsPerUnit, lo, hi);
}

}  // namespace vt
