#pragma once
// Collectable items of the catalogue. Every item has a title (unique within
// its kind, and the value stored to mark it equipped), an id unique across all
// four kinds, and the kind's store key shared by every item of that kind.
// Unlock state lives under key + id ("1" = unlocked); the equipped item of a
// kind is the one whose title is stored under the key alone.
#include <string>
#include <vector>

#include "core/SpriteRef.h"
#include "data/UnlockInfo.h"

namespace vt {

enum class ItemKind { AirCraft, NodeSkin, Theme, Avatar };

class ShopItemInfo {
 public:
  virtual ~ShopItemInfo() = default;

  std::string title;
  int id = 0;
  std::string key;
  UnlockInfo infoUnlock;
  SpriteRef icon;
  SpriteRef iconMini;

  virtual ItemKind Kind() const = 0;

  bool IsUnlock() const;
  // Stores 1 or 0 under key + id and saves.
  void IsUnlock(bool value);
  std::string UnlockKey() const { return key + std::to_string(id); }
};

class EquipItemInfo : public ShopItemInfo {
 public:
  virtual bool IsEquip() const;
  // true stores the title under the key (un-equipping the rest of the kind) and
  // saves; false does nothing.
  virtual void IsEquip(bool value);
};

class AirCraftShopInfo : public EquipItemInfo {
 public:
  SpriteRef SprAirCraftShip;
  SpriteRef SprGlintFx;
  SpriteRef SprCrossHair;
  std::string FxShoot;  // unused: authored, the game never makes it
  // Colours the play draws this aircraft with (0xRRGGBB).
  unsigned bodyColor = 0x9fd8ff;
  unsigned accentColor = 0xff4fa3;
  ItemKind Kind() const override { return ItemKind::AirCraft; }
};

class NodeItemInfo : public EquipItemInfo {
 public:
  std::string prefabNode;  // template name of the node object
  std::string prefabFx;    // template name of the node's hit effect
  unsigned nodeColor = 0x59f3ff;
  unsigned glowColor = 0x2a7fff;
  enum class Shape { Orb, Diamond, Cube } shape = Shape::Orb;  // how the play draws the node
  ItemKind Kind() const override { return ItemKind::NodeSkin; }
};

class ThemeInfo : public EquipItemInfo {
 public:
  SpriteRef textureBG;
  std::string prefabTheme;  // template name of the theme scenery
  unsigned skyTop = 0x0b0724;
  unsigned skyBottom = 0x3a0f4f;
  unsigned laneColor = 0xff3fd1;
  ItemKind Kind() const override { return ItemKind::Theme; }
};

class AvatarItemInfo : public EquipItemInfo {
 public:
  static constexpr const char* KEY = "equipavataritem";
  ItemKind Kind() const override { return ItemKind::Avatar; }
};

// One page of the equipment shop: its items, in list order, and its number.
struct PanelEquipInfo {
  PanelEquipInfo() = default;
  PanelEquipInfo(std::vector<EquipItemInfo*> equips, int index) : equips(std::move(equips)), index(index) {}
  std::vector<EquipItemInfo*> equips;
  int index = 0;
};

const char* ItemKindName(ItemKind kind);  // "aircraft", "nodeSkin", "theme", "avatar"

}  // namespace vt
