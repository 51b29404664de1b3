#include "data/ShopItemInfo.h"

#include "platform/PlayerPrefs.h"

namespace vt {

bool ShopItemInfo::IsUnlock() const { return PlayerPrefs::GetInt(UnlockKey(), 0) == 1; }

void ShopItemInfo::IsUnlock(bool value) {
  PlayerPrefs::SetInt(UnlockKey(), value ? 1 : 0);
  PlayerPrefs::Save();
}

bool EquipItemInfo::IsEquip() const { return PlayerPrefs::GetString(key, "") == title; }

void EquipItemInfo::IsEquip(bool value) {
  if (!value) return;
  PlayerPrefs::SetString(key, title);
  PlayerPrefs::Save();
}

const char* ItemKindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::AirCraft: return "aircraft";
    case ItemKind::NodeSkin: return "nodeSkin";
    case ItemKind::Theme: return "theme";
    case ItemKind::Avatar: return "avatar";
  }
  return "";
}

}  // namespace vt
