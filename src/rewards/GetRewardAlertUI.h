#pragma once
// The offer popup of the reward tracks: an aircraft box (star store) and a
// node-skin box (check marks), which may be open together. Each box pops in
// (scale 0 → 1 over 0.7 s) and offers take at once and refuse after
// delayLose ms; a refuse button once shown stays shown until the popup is
// created again. The answer's callback runs before the box shrinks away; the
// popup switches off when neither box is open. Each box names the item
// it offers, and a box open alone stands in the middle of the screen (two
// stand side by side, `boxSpacing` apart).
#include <functional>

#include "platform/engine/Component.h"
#include "rewards/ItemModel.h"

namespace vt {

class AirCraftShopInfo;
class EquipItemInfo;
class GameObject;
class NodeItemInfo;
class UiImage;
class UiModelView;
class UiText;

class GetRewardAlertUI : public Component {
 public:
  void Awake() override;

  void OpenAirCraft(std::function<void(bool)> action, AirCraftShopInfo* itemInfo);
  void OpenSkinNode(std::function<void(bool)> action, NodeItemInfo* itemInfo);
  void ClickGetAirCraft();
  void ClickLoseAirCraft();
  void ClickGetNode();
  void ClickLoseNode();
  void CheckCloseAlert();
  void ShowObject(GameObject* go, bool isShow, std::function<void()> onComplete = nullptr, float time = 0.7f);
  Task ShowLoseButton(GameObject* btn);

  std::function<void(bool)> actionAirCraft;
  std::function<void(bool)> actionNode;
  UiImage* sprIcon = nullptr;
  UiImage* sprIcon2 = nullptr;
  GameObject* goAlertAirCraft = nullptr;
  GameObject* goAlertNode = nullptr;
  GameObject* goLoseNode = nullptr;
  GameObject* goLoseAirCraft = nullptr;
  int delayLose = 2000;
  UiText* txtNameAirCraft = nullptr;  // ours
  UiText* txtNameNode = nullptr;      // ours
  // The offered item as the shop and the play draw it; the boxes' icons
  // stay for an item with no model.
  UiModelView* modelAirCraft = nullptr;
  UiModelView* modelNode = nullptr;
  float boxSpacing = 440;             // ours, reference units between two open boxes

 private:
  void Answer(std::function<void(bool)>& action, GameObject* box, bool take);
  void Arrange();
  void ShowItem(UiImage* icon, UiModelView* view, ItemModel& model, const EquipItemInfo* item);
  ItemModel aircraftModel_;
  ItemModel nodeModel_;
};

}  // namespace vt
