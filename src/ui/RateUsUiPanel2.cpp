/*
 * Runs one rating from choice to close. The arrow keys keep a choice in `chosen_`, which submit
 * hands to RateNow; RateNow sets `rating_` and starts RateTask, which waits, logs, may open the
 * store page and closes the popup. While `rating_` is set, arrow keys, cancel and further ratings
 * are ignored.
 */
#include "ui/RateUsUiPanel2.h"

#include <algorithm>

#include "ingame/GameManager.h"
#include "core/StringDictionary.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/ManagerUI.h"
#include "ui/UiWidgets.h"

namespace vt {

void RateUsUiPanel2::OnEnable() {
  rating_ = false;
  chosen_ = 0;
  ChangeImage(kStars, sprInActive);
  if (txtTitle) txtTitle->text = StringDictionary::Get("RATE_TITLE");
  if (txtPrompt) txtPrompt->text = StringDictionary::Get("RATE_PROMPT");
  if (txtLater) txtLater->text = StringDictionary::Get("RATE_LATER");
}

// Switching off ends the waiting task (tasks stop with their object), so a
// popup closed or replaced mid-wait never finishes its rating.
void RateUsUiPanel2::OnDisable() { rating_ = false; }

void RateUsUiPanel2::ChangeImage(int count, const StarLook& look) {
  // Clamped to the stars the scene supplied, so passing kStars with a shorter list stays in range.
  const int n = std::clamp(count, 0, static_cast<int>(images.size()));
  for (int i = 0; i < n; ++i) {
    if (!images[i]) continue;
    images[i]->text = look.glyph;
    images[i]->color = look.color;
  }
}

void RateUsUiPanel2::RateNow(int numStar) {
  // The active check comes before `rating_` is set: the flag without a running task would block
  // input until the popup is switched off or opened again.
  if (rating_ || numStar < 1 || numStar > kStars || !isActiveAndEnabled()) return;
  rating_ = true;
  StartCoroutine(RateTask(numStar));
}

Task RateUsUiPanel2::RateTask(int numStar) {
  // All stars are emptied first, so rating 2 after choosing 4 with the keys leaves no third or
  // fourth star filled.
  ChangeImage(kStars, sprInActive);
  ChangeImage(numStar, sprActive);
  co_await DelayRealtime(kWaitMilliseconds);
  if (GameManager* gm = GameManager::GetInstance()) {
    gm->AnalyticsLog("USER_RATE_" + std::to_string(numStar));
  } else {
    LogInfo("USER_RATE_" + std::to_string(numStar));
  }
  if (numStar > 3) OpenStorePage(StorePageAddress(), storePage);
  rating_ = false;
  Close();
}

void RateUsUiPanel2::Close() {
  ManagerUI* manager = ManagerUI::GetInstance();
  if (manager && manager->currPopup == this) {
    manager->PopPopupPanel();
  } else {
    gameObject()->SetActive(false);
  }
}

void RateUsUiPanel2::Update() {
  if (rating_) return;
  const int before = chosen_;
  // From 0, Right gives 1 and Left gives max(0 - 1, 1) = 1 too; after that the choice stays within
  // 1 to 5.
  if (Input::GetKeyDown(Key::Right)) chosen_ = std::min(chosen_ + 1, kStars);
  if (Input::GetKeyDown(Key::Left)) chosen_ = std::max(chosen_ - 1, 1);
  if (chosen_ == before) return;
  ChangeImage(kStars, sprInActive);
  ChangeImage(chosen_, sprActive);
}

void RateUsUiPanel2::OnDialogSubmit() {
  if (chosen_ > 0) RateNow(chosen_);
}

void RateUsUiPanel2::OnDialogCancel() {
  if (!rating_) Close();
}

}  // namespace vt
