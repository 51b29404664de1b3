#pragma once
// The quest list popup ("QuestUIPnl"): one row per quest still to collect,
// highest type first, each with its title, gold, progress and, once the
// quest is finished, a collect button. The rows are made each time the popup
// opens and destroyed when it closes. Escape closes it; Enter collects the
// first finished quest of the list.
#include <functional>
#include <vector>

#include "data/RewardInfo.h"
#include "platform/engine/Component.h"
#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class RectTransform;
class UiButton;
class UiImage;
class UiText;

class ItemQuestUI : public Component {
 public:
  UiText* txtTitle = nullptr;
  UiText* txtGoldReward = nullptr;
  UiText* txtGoldReward2 = nullptr;
  UiImage* riIcon = nullptr;
  UiText* txtProgress = nullptr;
  UiButton* btnCollect = nullptr;
  QuestInfo* info = nullptr;
  // The progress bar (its fill follows progress / target).
  UiImage* imgProgress = nullptr;
  std::function<bool()> isNetworkReachable;
  std::function<void()> onCollected;  // after the row switched itself off

  // Switches the row off for a retired or collected quest, else shows it.
  void Init(QuestInfo* quest);
  void OnClickCollect();
  static void AddGold(int goldNumber);
};

class QuestUIPnl : public PanelCore, public UiDialogKeys {
 public:
  static constexpr const char* PANEL_NAME = "QuestUIPnl";

  RectTransform* tfParen = nullptr;
  // Makes one row under the parent (the row template).
  std::function<ItemQuestUI*(GameObject* parent)> prefabItem;
  std::vector<QuestInfo*> quests;
  // The note shown when no quest is left, and the network check the rows use.
  GameObject* goEmpty = nullptr;
  std::function<bool()> isNetworkReachable;
  float rowHeight = 84;

  void ShowQuests();
  // Stacks the shown rows from the top, without the gaps of collected ones.
  void LayoutRows();
  void Init() { ShowQuests(); }
  void Clear();
  void Close();

  void OnEnable() override;
  void OnDisable() override;
  void OnDialogSubmit() override;
  void OnDialogCancel() override { Close(); }

 private:
  std::vector<ItemQuestUI*> rows_;
};

}  // namespace vt
