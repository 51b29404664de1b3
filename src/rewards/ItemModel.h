#pragma once
// An item's model shown in a UiModelView: an aircraft or a node skin drawn by
// the play's own shapes, as the shop and the reward offer show it. Show
// replaces the model made before (its object is a child of the view's);
// an item of another kind leaves the view empty and returns false.
namespace vt {

class EquipItemInfo;
class GameObject;
class UiModelView;

class ItemModel {
 public:
  bool Show(UiModelView& view, const EquipItemInfo* item, float alpha = 1.0f);
  void Clear(UiModelView& view);

 private:
  GameObject* model_ = nullptr;
};

}  // namespace vt
