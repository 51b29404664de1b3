#include "ui/AvatarItemUI.h"

#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "data/ShopItemInfo.h"
#include "platform/engine/GameObject.h"
#include "ui/AlertUIPanel.h"
#include "ui/UiWidgets.h"

namespace vt {

void AvatarItemUI::Init(AvatarItemInfo* item) {
  info = item;
  if (!info) return;
  const bool locked = !Owned();
  if (icon) {
    icon->alpha = locked ? opacityLock : 1.0f;
    icon->sprite = info->icon;
  }
  if (goLock) goLock->SetActive(locked);
  RefreshChosen();
  gameObject()->SetActive(true);
}

// The avatar in use is the player's even when no reward unlocked it (the
// game hands the first one out), so it never shows locked.
bool AvatarItemUI::Owned() const { return info && (info->IsUnlock() || info->IsEquip()); }

void AvatarItemUI::RefreshChosen() {
  const bool chosen = info && info->IsEquip();
  if (goChosen) goChosen->SetActive(chosen);
  if (icon) {
    // A glowing rim around the picture of the avatar in use.
    icon->outline = chosen ? 3.0f : 0.0f;
    icon->glow = chosen ? 10.0f : 0.0f;
    icon->glowColor = chosenColor;
  }
}

void AvatarItemUI::OnSelectAvatar() {
  if (!info) return;
  if (!Owned()) {
    if (AlertUIPanel* alert = AlertUIPanel::GetInstance())
      alert->ShowText(info->title + "\n" + StringDictionary::Get("SHOP_AVATAR_LOCKED_HINT"), nullptr, false, "white");
    return;
  }
  if (DataManager* dm = RequireInstance<DataManager>("the avatars need the catalogue (DataManager)"))
    dm->EquipItemById(info->id);
}

}  // namespace vt
