#pragma once
// One page of the shop, a cell of its recycling list: one item cell per slot
// the page's items fill, made from `prefabCell` at the slot's place. Any
// change to an item rebuilds the page from the stored unlock and equip state
// (`updateSelect`, which the page points at its own rebuild).
#include <functional>
#include <vector>

#include "data/ShopItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vt {

class EquipmentCellShop;
class GameObject;
struct ShopClickGate;

class EquipmentShower : public Component {
 public:
  EquipmentShower();

  void Init(const PanelEquipInfo& info);
  void OnUpdateSelect();

  std::vector<Vec2> slots;  // slot centres on the page
  // Makes an item cell under the page at a slot's centre.
  std::function<EquipmentCellShop*(GameObject* page, Vec2 slot)> prefabCell;
  int idPanel = 0;
  std::function<void()> updateSelect;
  std::vector<EquipmentCellShop*> cells;
  PanelEquipInfo info;
  ShopClickGate* gate = nullptr;  // ours: shared by the shop's cells
  // Runs after the page is rebuilt (the shop refreshes its gold).
  std::function<void()> onChanged;
};

}  // namespace vt
