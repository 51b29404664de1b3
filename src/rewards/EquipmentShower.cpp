#include "rewards/EquipmentShower.h"

#include "platform/engine/GameObject.h"
#include "rewards/EquipmentCellShop.h"

namespace vt {

EquipmentShower::EquipmentShower() {
  updateSelect = [this] { OnUpdateSelect(); };
}

void EquipmentShower::Init(const PanelEquipInfo& page) {
  for (EquipmentCellShop* cell : cells)
    if (cell) GameObject::Destroy(cell->gameObject());
  cells.clear();
  info = page;
  idPanel = info.index;
  if (!prefabCell) return;
  for (std::size_t i = 0; i < slots.size() && i < info.equips.size(); ++i) {
    EquipmentCellShop* cell = prefabCell(gameObject(), slots[i]);
    if (!cell) continue;
    cell->gate = gate;
    cell->Init(info.equips[i], updateSelect);
    cells.push_back(cell);
  }
}

void EquipmentShower::OnUpdateSelect() {
  const PanelEquipInfo page = info;
  Init(page);
  if (onChanged) onChanged();
}

}  // namespace vt
