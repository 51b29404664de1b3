#include "rewards/QuestUIPnl.h"

#include <algorithm>

#include "core/GameExtend.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "platform/engine/GameObject.h"
#include "rewards/QuestRewards.h"
#include "rewards/RewardAlerts.h"
#include "services/SoundManager.h"
#include "ui/ManagerUI.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

// The quest as the player reads it in the current language, made from its
// kind and target; a kind without its own sentence shows the catalogue's title.
std::string QuestTitleShown(const QuestInfo& quest) {
  const char* key = nullptr;
  switch (quest.Type) {
    case QuestType::FinishEasySong: key = "VT_UI_QUEST_EASY"; break;
    case QuestType::FinishNormalSong: key = "VT_UI_QUEST_NORMAL"; break;
    case QuestType::FinishHardSong: key = "VT_UI_QUEST_HARD"; break;
    case QuestType::FinishLegendSong: key = "VT_UI_QUEST_LEGEND"; break;
    case QuestType::CollectSong: key = "VT_UI_QUEST_SONGS"; break;
    case QuestType::CollectAirCraft: key = "VT_UI_QUEST_AIRCRAFT"; break;
    case QuestType::CollectNodeSkin: key = "VT_UI_QUEST_NODES"; break;
    case QuestType::Collect3Star: key = "VT_UI_QUEST_STARS"; break;
    case QuestType::Revive: key = "VT_UI_QUEST_REVIVE"; break;
    case QuestType::Point: key = "VT_UI_QUEST_POINTS"; break;
    case QuestType::FBSHARE: key = "VT_UI_QUEST_SHARE"; break;
    default: return quest.Title();
  }
  return StringDictionary::FormatCount(key, quest.ActionCount, {GameExtend::ToMoney(quest.ActionCount)});
}

}  // namespace

void ItemQuestUI::Init(QuestInfo* quest) {
  if (!quest || quest->Type == QuestType::Delete || quest->IsTakeReward()) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  info = quest;
  const int points = PlayerTotalPoints();
  if (txtTitle) txtTitle->text = QuestTitleShown(*quest);
  const std::string gold = GameExtend::ToMoney(quest->GoldReward);
  if (txtGoldReward) txtGoldReward->text = gold;
  if (txtGoldReward2) txtGoldReward2->text = "+" + gold;
  // Grouped like every other amount on screen: "12,400 / 50,000".
  if (txtProgress)
    txtProgress->text = quest->Type == QuestType::None || quest->Type == QuestType::Delete
                            ? quest->ProgressExecute(points)
                            : GameExtend::ToMoney(quest->Progress(points)) + " / " + GameExtend::ToMoney(quest->ActionCount);
  if (riIcon) riIcon->sprite = quest->icon;
  if (imgProgress)
    imgProgress->fillAmount = quest->ActionCount <= 0 ? 1.0f
                              : std::clamp(static_cast<float>(quest->Progress(points)) / quest->ActionCount, 0.0f, 1.0f);
  if (btnCollect) btnCollect->gameObject()->SetActive(quest->IsFinish(points));
}

void ItemQuestUI::AddGold(int goldNumber) { AddGoldToStore(goldNumber); }

void ItemQuestUI::OnClickCollect() {
  if (!info) return;
  const bool online = !isNetworkReachable || isNetworkReachable();
  const QuestCollectResult result = CollectQuest(*info, PlayerTotalPoints(), online);
  switch (result.outcome) {
    case QuestCollectOutcome::NoNetwork: RewardAlert(StringDictionary::Get("VT_UI_CHECK_CONNECTION")); return;
    case QuestCollectOutcome::NotCollectable: RewardAlert(StringDictionary::STRING_050()); return;
    case QuestCollectOutcome::NotStored: RewardAlert(StringDictionary::Get("VT_PROGRESS_NOT_SAVED")); return;
    case QuestCollectOutcome::Collected: break;
  }
  if (SoundManager* sm = SoundManager::GetInstance()) sm->PlaySound("coindrop");
  // The row hides itself once the notice is answered (the quest is collected now).
  RewardAlert(QuestCollectedText(result.gold), [life = gameObject()->handle(), this] {
    if (!life.IsAlive()) return;
    Init(info);
    if (onCollected) onCollected();
  });
}

void QuestUIPnl::OnEnable() { ShowQuests(); }

void QuestUIPnl::OnDisable() { Clear(); }

void QuestUIPnl::ShowQuests() {
  Clear();
  DataManager* dm = DataManager::GetInstance();
  if (!dm || !tfParen || !prefabItem) return;
  quests = QuestsToShow(dm->GameData().quests);
  for (QuestInfo* quest : quests) {
    ItemQuestUI* row = prefabItem(tfParen->gameObject());
    if (!row) continue;
    row->isNetworkReachable = isNetworkReachable;
    row->onCollected = [this] { LayoutRows(); };
    row->Init(quest);
    rows_.push_back(row);
  }
  LayoutRows();
}

void QuestUIPnl::LayoutRows() {
  float y = 0;
  int shown = 0;
  for (ItemQuestUI* row : rows_) {
    if (!row->gameObject()->activeSelf()) continue;
    if (auto* rt = row->gameObject()->GetComponent<RectTransform>()) rt->anchoredPosition.y = y;
    y += rowHeight;
    ++shown;
  }
  if (tfParen) tfParen->sizeDelta.y = y;
  if (goEmpty) goEmpty->SetActive(shown == 0);
}

void QuestUIPnl::Clear() {
  for (ItemQuestUI* row : rows_) GameObject::Destroy(row->gameObject());
  rows_.clear();
  quests.clear();
}

void QuestUIPnl::Close() {
  if (ManagerUI* ui = ManagerUI::GetInstance(); ui && ui->currPopup == this) ui->PopPopupPanel();
  else gameObject()->SetActive(false);
}

void QuestUIPnl::OnDialogSubmit() {
  for (ItemQuestUI* row : rows_)
    if (row->gameObject()->activeSelf() && row->btnCollect && row->btnCollect->gameObject()->activeSelf()) {
      row->OnClickCollect();
      return;
    }
}

}  // namespace vt
