#include "ui/AvatarSelectPanel.h"

#include "core/GameEventManager.h"
#include "core/PlayerInfo.h"
#include "core/PrefsKey.h"
#include "data/DataManager.h"
#include "ingame/GameManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/GameObject.h"
#include "ui/AvatarItemUI.h"
#include "ui/ManagerUI.h"
#include "ui/MusicInfoUI.h"
#include "ui/RectTransform.h"
#include "ui/UiScrollView.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

constexpr int kColumns = 5;
constexpr float kItemStep = 104;  // reference units from one avatar to the next

}  // namespace

void AvatarSelectPanel::OnEnable() {
  GameEventManager::ActionEquimentItemEvent.AddListener(this, &AvatarSelectPanel::RefreshChoice);
  GameEventManager::PlayerChangedName.AddListener(this, &AvatarSelectPanel::OnNameChanged);
  // The same name the home bar shows, before the player has chosen one too.
  ShowName(PlayerInfo::StoredName());
  DataManager* dm = RequireInstance<DataManager>("the avatar screen needs the catalogue (DataManager)");
  if (dm && prefabAvatar && parent) {
    int i = 0;
    for (AvatarItemInfo* avatar : dm->GetListAvatar()) {
      AvatarItemUI* item = prefabAvatar(parent);
      if (!item) continue;
      if (auto* rt = item->gameObject()->GetComponent<RectTransform>())
        rt->anchoredPosition = {(i % kColumns) * kItemStep, (i / kColumns) * kItemStep};
      item->Init(avatar);
      items.push_back(item);
      ++i;
    }
    if (auto* content = parent->GetComponent<RectTransform>())
      content->sizeDelta.y = ((i + kColumns - 1) / kColumns) * kItemStep;
  }
  if (scrollRect) scrollRect->SetOffset({0, 0});  // the first row at the top
  RefreshChoice();
}

void AvatarSelectPanel::OnDisable() {
  GameEventManager::ActionEquimentItemEvent.RemoveListener(this, &AvatarSelectPanel::RefreshChoice);
  GameEventManager::PlayerChangedName.RemoveListener(this, &AvatarSelectPanel::OnNameChanged);
  for (AvatarItemUI* item : items)
    if (item) GameObject::Destroy(item->gameObject());
  items.clear();
}

void AvatarSelectPanel::RefreshChoice() {
  DataManager* dm = DataManager::GetInstance();
  if (imgAvatar && dm)
    if (AvatarItemInfo* avatar = dm->GetAvatar()) imgAvatar->sprite = avatar->icon;
  for (AvatarItemUI* item : items)
    if (item) item->RefreshChosen();
}

void AvatarSelectPanel::OnNameChanged(const std::string& name) { ShowName(name); }

void AvatarSelectPanel::ShowName(const std::string& name) {
  if (txtName) txtName->text = name;
  GameManager* gm = GameManager::GetInstance();
  const bool renameOpen = gm ? gm->CheckRenameAvailable() : PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME, 0) == 0;
  if (btnChangeName) btnChangeName->SetActive(renameOpen);
}

void AvatarSelectPanel::OnClickChangeName() {
  GameManager* gm = RequireInstance<GameManager>("renaming needs the game manager");
  if (!gm || !gm->CheckRenameAvailable()) return;
  ManagerUI* ui = ManagerUI::GetInstance();
  // The name entry opens over this screen rather than replacing it, so the
  // new name shows here as soon as it is saved.
  if (PanelCore* entry = ui ? ui->GetPanelByName("InsertNamePanel") : nullptr) entry->gameObject()->SetActive(true);
}

void AvatarSelectPanel::OnDialogCancel() { ClosePopup(); }

}  // namespace vt
