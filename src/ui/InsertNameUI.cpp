#include "ui/InsertNameUI.h"

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "ui/AlertUIPanel.h"
#include "ui/UiTextInput.h"

namespace vt {

void InsertNameUI::OnClickSave() {
  const std::string name = txtName ? txtName->text : std::string();
  if (name.empty()) {
    if (AlertUIPanel* alert = AlertUIPanel::GetInstance())
      alert->ShowText("Please Insert Your Name!", nullptr, false, "white");
    else
      LogWarning("Please Insert Your Name!");
    return;
  }
  PlayerPrefs::SetString(PrefsKey::PLAYER_NAME, name);
  GameEventManager::PlayerChangedName.Invoke(name);
  PlayerPrefs::SetInt(PrefsKey::CHANGE_NAME, 1);
  PlayerPrefs::Save();
}

}  // namespace vt
