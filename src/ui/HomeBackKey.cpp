#include "ui/HomeBackKey.h"

#include <cmath>

#include "core/StringDictionary.h"
#include "music/SongDownloadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "ui/AlertUIPanel.h"
#include "ui/ManagerUI.h"
#include "ui/PanelCore.h"
#include "ui/UiRoot.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

bool AnyDialogOpen() {
  for (UiRoot* root : UiRoot::ActiveRoots())
    if (root->TopDialog()) return true;
  return false;
}

}  // namespace

void AskToQuit() {
  AlertUIPanel* alert = AlertUIPanel::GetInstance();
  if (!alert) return;
  alert->ShowText(
      StringDictionary::Get("QUIT"), StringDictionary::Get("QUIT_ASK"),
      [](bool ok) {
        if (ok) Input::InjectWindowEvent({WindowEventKind::Quit, 0, 0});
      },
      true, "white");
}

void HomeBackKey::LateUpdate() { dialogOpen_ = AnyDialogOpen(); }

void HomeBackKey::Update() {
  if (!Input::GetKeyDown(Key::Escape) && !Input::GetKeyDown(Key::Back)) return;
  // The canvas answers an open dialog's Escape in its own update.
  if (dialogOpen_ || AnyDialogOpen()) return;
  OnBack();
}

void HomeBackKey::OnBack() {
  ManagerUI* ui = ManagerUI::GetInstance();
  if (!ui) return;
  if (ui->currPopup && ui->currPopup->gameObject()->activeSelf()) {
    ui->PopPopupPanel();
    return;
  }
  if (consumesBack && consumesBack()) return;
  if (ui->stackPanels.size() > 1)
    ui->Back();
  else
    AskToQuit();
}

void LoadingSpinner::Update() {
  SongDownloadManager* downloads =
      RequireInstance<SongDownloadManager>("the loading spinner needs the song download manager");
  const bool loading = downloads && downloads->IsLoadingSong();
  if (!goSpinner) return;
  if (goSpinner->activeSelf() != loading) goSpinner->SetActive(loading);
  if (!loading) return;
  if (auto* arc = imgSweep ? imgSweep : goSpinner->GetComponentInChildren<UiImage>()) {
    const double t = Time::unscaledTime();
    arc->fillAmount = static_cast<float>(0.15 + 0.7 * (0.5 + 0.5 * std::sin(t * 3.0)));
  }
}

}  // namespace vt
