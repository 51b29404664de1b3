// `vantorel quests [--json]`: the quest list as the quest screen shows it
// (highest type first), with each quest's progress, reward and state, and the
// collected quests after them.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/CommandRegistry.h"
#include "app/RewardCommandSession.h"
#include "core/GameExtend.h"
#include "data/DataManager.h"
#include "rewards/QuestRewards.h"

namespace vt {
namespace {

const char* StateOf(const QuestInfo& quest, int points) {
  if (quest.IsTakeReward()) return "collected";
  return quest.IsFinish(points) ? "ready" : "in progress";
}

int RunQuests(bool json) {
  auto session = StartRewardCommandSession("quests");
  if (!session) return 1;
  DataManager* dm = DataManager::GetInstance();
  std::vector<QuestInfo>& all = dm->GameData().quests;
  const int points = PlayerTotalPoints();
  // The screen's rows first, then the collected quests in the same order.
  std::vector<QuestInfo*> listed = QuestsToShow(all);
  std::vector<QuestInfo*> collected;
  for (QuestInfo& quest : all)
    if (quest.Type != QuestType::Delete && quest.IsTakeReward()) collected.push_back(&quest);
  std::stable_sort(collected.begin(), collected.end(), [](const QuestInfo* a, const QuestInfo* b) {
    return static_cast<int>(a->Type) > static_cast<int>(b->Type);
  });
  listed.insert(listed.end(), collected.begin(), collected.end());

  nlohmann::json rows = nlohmann::json::array();
  for (const QuestInfo* quest : listed) {
    const EquipItemInfo* item = dm->GetItemById(quest->idItem);
    if (json) {
      rows.push_back({{"id", quest->id},
                      {"title", quest->title},
                      {"progress", quest->Progress(points)},
                      {"target", quest->ActionCount},
                      {"progressText", quest->ProgressExecute(points)},
                      {"gold", quest->GoldReward},
                      {"item", item ? nlohmann::json(item->title) : nlohmann::json(nullptr)},
                      {"finished", quest->IsFinish(points)},
                      {"collected", quest->IsTakeReward()}});
      continue;
    }
    std::printf("%-12s %-30s %13s  %7s gold%s\n", StateOf(*quest, points), quest->title.c_str(),
                quest->ProgressExecute(points).c_str(), GameExtend::ToMoney(quest->GoldReward).c_str(),
                item ? (" + " + item->title).c_str() : "");
  }
  if (json) std::printf("%s\n", nlohmann::json{{"quests", rows}}.dump(2).c_str());
  return 0;
}

CommandRegistration reg{Command{
    "quests", "List the quests with their progress, rewards and collected state",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto json = std::make_shared<bool>(false);
      sub.add_flag("--json", *json, "Print the list as JSON");
      return [json] { return RunQuests(*json); };
    }}};

}  // namespace
}  // namespace vt
