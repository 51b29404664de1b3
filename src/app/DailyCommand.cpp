// `vantorel daily [--collect] [--json]`: the login reward cycle as its popup
// shows it (each reward, taken or not, and the one to take today), and with
// --collect takes today's reward as the popup's collect button does.
// Exit 1 when --collect finds nothing to take today.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "app/RewardCommandSession.h"
#include "core/GameExtend.h"
#include "ingame/GameManager.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "rewards/DailyReward.h"

namespace vt {
namespace {

struct DailyArgs {
  bool collect = false;
  bool json = false;
};

int RunDaily(const DailyArgs& args) {
  auto session = StartRewardCommandSession("daily");
  if (!session) return 1;
  if (args.collect && !ProgressCanBeSaved("daily")) return 1;
  std::vector<ItemLoginRewardInfo>& cycle = DataManager::GetInstance()->GameData().itemsLogin;
  const bool available = LoginRewardAvailable();
  ItemLoginRewardInfo* today = available ? NextLoginReward(cycle) : nullptr;
  nlohmann::json out{{"available", available}};
  nlohmann::json rewards = nlohmann::json::array();
  for (const ItemLoginRewardInfo& reward : cycle) {
    rewards.push_back({{"id", reward.id},
                       {"day", reward.Title()},
                       {"gold", reward.number},
                       {"item", reward.haveItem},
                       {"taken", reward.IsTaked()},
                       {"today", &reward == today}});
    if (!args.json)
      std::printf("%s %-5s %6s gold%s%s\n", &reward == today ? ">" : " ", reward.Title().c_str(),
                  GameExtend::ToMoney(reward.number).c_str(), reward.haveItem ? " + an item" : "",
                  reward.IsTaked() ? "  (taken)" : "");
  }
  out["rewards"] = rewards;
  int code = 0;
  if (args.collect) {
    if (!today) {
      if (!args.json) std::printf("%s\n", StringDictionary::STRING_105().c_str());
      out["collected"] = nullptr;
      code = 1;
    } else {
      const ItemLoginRewardInfo reward = *today;
      const DailyCollectResult result = CollectLoginReward(cycle, reward.id, 1);
      if (!result.collected) {
        // Taken meanwhile by another window or command, or not stored.
        const std::string why = result.notStored ? StringDictionary::Get("VT_PROGRESS_NOT_SAVED")
                                                 : StringDictionary::STRING_105();
        PrintCommandError("daily", why, result.notStored ? "check that the data folder is writable and has space"
                                                         : "come back tomorrow for the next day's reward");
        return 1;
      }
      nlohmann::json items = nlohmann::json::array();
      for (const EquipItemInfo* item : result.items) items.push_back(item->title);
      const std::string text = DailyCollectText(reward, result);
      out["collected"] = {{"day", reward.Title()}, {"gold", result.gold}, {"items", items},
                          {"cycleRestarted", result.cycleRestarted}, {"text", text}};
      if (!args.json) std::printf("%s\n", text.empty() ? ("+" + GameExtend::ToMoney(result.gold) + " gold").c_str()
                                                       : text.c_str());
    }
  } else if (!args.json && !available) {
    std::printf("%s\n", StringDictionary::Get("REWARD_COME_BACK").c_str());
  }
  GameManager* gm = GameManager::GetInstance();
  out["gold"] = gm ? gm->GetCurrGold() : 0;
  if (args.json) std::printf("%s\n", out.dump(2).c_str());
  return code;
}

CommandRegistration reg{Command{
    "daily", "Show the daily login rewards; --collect takes today's",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto args = std::make_shared<DailyArgs>();
      sub.add_flag("--collect", args->collect, "Take today's reward");
      sub.add_flag("--json", args->json, "Print as JSON");
      return [args] { return RunDaily(*args); };
    }}};

}  // namespace
}  // namespace vt
