/*
 * Shows one message at a time and reports the answer through a callback, true for OK and false for
 * Cancel. Skipping bypasses the callback: it stores the tutorial as seen and loads the home scene.
 */
#include "ui/ConverseUIPanel.h"

#include "core/PrefsKey.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "ui/ManagerUI.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {

ConverseUIPanel::~ConverseUIPanel() { instance.Release(*this); }

ConverseUIPanel* ConverseUIPanel::GetInstance() { return instance.Get(); }

void ConverseUIPanel::Awake() {
  instance.ClaimIfFree(*this);
  gameObject()->SetActive(false);
}

void ConverseUIPanel::OnDestroy() { instance.Release(*this); }

void ConverseUIPanel::ShowText(const std::string& content, Action a, bool isCancel) {
  gameObject()->SetActive(true);
  if (txtContent) txtContent->text = content;
  action = std::move(a);
  // A question shows OK and Cancel; a plain notice shows the single OK button instead.
  if (btnCancel) btnCancel->gameObject()->SetActive(isCancel);
  if (btnOK) btnOK->gameObject()->SetActive(isCancel);
  if (btnOnlyOK) btnOnlyOK->gameObject()->SetActive(!isCancel);
}

void ConverseUIPanel::OnClickOK() {
  gameObject()->SetActive(false);
  // The box is hidden first and a copy is called, so the callback may use ShowText for the next
  // message: that replaces the stored action and leaves the box visible.
  if (Action a = action) a(true);
}

void ConverseUIPanel::OnClickCancel() {
  gameObject()->SetActive(false);
  if (Action a = action) a(false);
}

void ConverseUIPanel::OnDialogCancel() {
  // A notice has no Cancel, so dismissing it counts as OK and the callback gets true.
  if (btnCancel && btnCancel->gameObject()->activeSelf())
    OnClickCancel();
  else
    OnClickOK();
}

void ConverseUIPanel::OnClickSkipTutorial() {
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);
  PlayerPrefs::SetInt(PrefsKey::TUTORIAL_SEEN, 1);
  PlayerPrefs::Save();
  NavigateToMainUI();
}

void ConverseUIPanel::NavigateToMainUI() {
  if (ManagerUI* manager = ManagerUI::GetInstance()) manager->UnHideCurrPanel();
  // Hidden before the load: a load outside a frame switches at once and
  // takes this object with the old scene.
  gameObject()->SetActive(false);
  SceneManager::LoadScene("Home");
}

}  // namespace vt
