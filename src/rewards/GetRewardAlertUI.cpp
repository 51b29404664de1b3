#include "rewards/GetRewardAlertUI.h"

#include "data/ShopItemInfo.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "ui/RectTransform.h"
#include "ui/UiModelView.h"
#include "ui/UiWidgets.h"

namespace vt {

void GetRewardAlertUI::Awake() {
  if (goLoseNode) goLoseNode->SetActive(false);
  if (goLoseAirCraft) goLoseAirCraft->SetActive(false);
}

void GetRewardAlertUI::OpenAirCraft(std::function<void(bool)> action, AirCraftShopInfo* itemInfo) {
  actionAirCraft = std::move(action);
  ShowItem(sprIcon2, modelAirCraft, aircraftModel_, itemInfo);
  if (txtNameAirCraft) txtNameAirCraft->text = itemInfo ? itemInfo->title : std::string();
  gameObject()->SetActive(true);
  ShowObject(goAlertAirCraft, true);
  Arrange();
  StartCoroutine(ShowLoseButton(goLoseAirCraft));
}

void GetRewardAlertUI::OpenSkinNode(std::function<void(bool)> action, NodeItemInfo* itemInfo) {
  LogInfo("Alert SkinNode");
  actionNode = std::move(action);
  ShowItem(sprIcon, modelNode, nodeModel_, itemInfo);
  if (txtNameNode) txtNameNode->text = itemInfo ? itemInfo->title : std::string();
  gameObject()->SetActive(true);
  ShowObject(goAlertNode, true);
  Arrange();
  StartCoroutine(ShowLoseButton(goLoseNode));
}

void GetRewardAlertUI::ShowItem(UiImage* icon, UiModelView* view, ItemModel& model, const EquipItemInfo* item) {
  const bool modelShown = view && model.Show(*view, item);
  if (icon && item) icon->sprite = item->icon;
  if (icon) icon->alpha = modelShown ? 0.0f : 1.0f;
  // The model's frame (the view's parent) shows with the model only.
  if (GameObject* frame = view ? view->gameObject()->parent() : nullptr) frame->SetActive(modelShown);
}

Task GetRewardAlertUI::ShowLoseButton(GameObject* btn) {
  co_await DelayRealtime(delayLose);
  if (btn) btn->SetActive(true);
}

void GetRewardAlertUI::ClickGetAirCraft() { Answer(actionAirCraft, goAlertAirCraft, true); }

void GetRewardAlertUI::ClickLoseAirCraft() {
  LogInfo("Lose AirCraft");
  Answer(actionAirCraft, goAlertAirCraft, false);
}

void GetRewardAlertUI::ClickGetNode() {
  LogInfo("Get Node");
  Answer(actionNode, goAlertNode, true);
}

void GetRewardAlertUI::ClickLoseNode() {
  LogInfo("Lose Node");
  Answer(actionNode, goAlertNode, false);
}

void GetRewardAlertUI::Answer(std::function<void(bool)>& action, GameObject* box, bool take) {
  // One answer per offer: a second tap while the box shrinks does nothing.
  auto callback = std::move(action);
  action = nullptr;
  if (!callback) return;
  callback(take);
  ShowObject(box, false, nullptr, 0.3f);
}

void GetRewardAlertUI::ShowObject(GameObject* go, bool isShow, std::function<void()> onComplete, float time) {
  if (!go) return;
  Tween::Kill(go);
  if (isShow) {
    go->transform().SetLocalScale({0, 0, 0});
    go->SetActive(true);
    Tween::Scale(go, {1, 1, 1}, time).SetEase(Ease::OutBack).OnComplete(std::move(onComplete));
    return;
  }
  Tween::Scale(go, {0, 0, 0}, time).OnComplete([this, go, onComplete = std::move(onComplete)] {
    go->SetActive(false);
    if (onComplete) onComplete();
    CheckCloseAlert();
  });
}

void GetRewardAlertUI::Arrange() {
  const bool both = goAlertAirCraft && goAlertAirCraft->activeSelf() && goAlertNode && goAlertNode->activeSelf();
  auto place = [](GameObject* box, float x) {
    if (RectTransform* rt = box ? box->GetComponent<RectTransform>() : nullptr) rt->anchoredPosition.x = x;
  };
  place(goAlertAirCraft, both ? -boxSpacing / 2 : 0);
  place(goAlertNode, both ? boxSpacing / 2 : 0);
}

void GetRewardAlertUI::CheckCloseAlert() {
  const bool aircraftOpen = goAlertAirCraft && goAlertAirCraft->activeSelf();
  const bool nodeOpen = goAlertNode && goAlertNode->activeSelf();
  if (!aircraftOpen && !nodeOpen) gameObject()->SetActive(false);
}

}  // namespace vt
