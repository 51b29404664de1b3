#include "rewards/ItemModel.h"

#include "data/ShopItemInfo.h"
#include "ingame/ItemLooks.h"
#include "platform/engine/GameObject.h"
#include "ui/UiModelView.h"

namespace vt {

void ItemModel::Clear(UiModelView& view) {
  view.model = nullptr;
  if (model_) GameObject::Destroy(model_);
  model_ = nullptr;
}

bool ItemModel::Show(UiModelView& view, const EquipItemInfo* item, float alpha) {
  Clear(view);
  if (!item) return false;
  model_ = GameObject::Create("Model", view.gameObject());
  Visual* visual = nullptr;
  if (item->Kind() == ItemKind::AirCraft)
    visual = AddAircraftVisual(*model_, static_cast<const AirCraftShopInfo*>(item));
  else if (item->Kind() == ItemKind::NodeSkin)
    visual = AddNodeVisual(*model_, static_cast<const NodeItemInfo*>(item));
  if (!visual) return false;
  visual->SetEnabled(false);  // drawn by the picture only, never by a scene camera
  view.model = visual;
  view.alpha = alpha;
  return true;
}

}  // namespace vt
