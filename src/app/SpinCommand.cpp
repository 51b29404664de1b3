// `vantorel spin [--gold|--video] [--seed N] [--json]`: the lucky spin as its
// popup runs it. Without a way to pay it shows the prize table, the gold and
// the free spins left today; --gold spends 300 gold, --video uses one of the
// day's three free spins (a watched video), then the prize is drawn and paid.
// Exit 1 when the spin cannot be paid for.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "app/RewardCommandSession.h"
#include "core/GameExtend.h"
#include "ingame/GameManager.h"
#include "core/RandomSource.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "rewards/LuckySpin.h"

namespace vt {
namespace {

// CLI11 fills this before RunSpin reads it. A seed of 0 stands for "no seed given", so `--seed 0`
// draws at random too. The two payment flags exclude each other on the command line, so at most
// one of them is true.
struct SpinArgs {
  bool gold = false;
  bool video = false;
  std::uint64_t seed = 0;
  bool json = false;
};

const char* OutcomeName(SpinOutcome outcome) {
  switch (outcome) {
    case SpinOutcome::Gold: return "gold";
    case SpinOutcome::NewItem: return "new item";
    case SpinOutcome::OwnedItem: return "owned item";
  }
  // Reached for a value outside the enumerators. The switch has no default, which lets a compiler
  // warn when a new outcome is left without a name.
  return "gold";
}

// Takes one of two paths: without a payment flag it lists the prizes and returns before anything
// is drawn; otherwise it spins once and reports the prize. Both fill the same JSON object.
int RunSpin(const SpinArgs& args) {
  const std::uint64_t seed = args.seed ? args.seed : std::random_device{}();
  auto session = StartRewardCommandSession("spin", seed);
  if (!session) return 1;
  DataManager* dm = DataManager::GetInstance();
  GameManager* gm = GameManager::GetInstance();
  const std::vector<GiftSpinInfo>& table = dm->GetListItemSpin();
  CheckSpinDay();  // as the home screen does when it loads
  nlohmann::json out;
  // Reads the balances at the moment it is called, so the call after the spin reports what is left
  // by then. The clamp keeps the count from going negative: with 3 spins a day, 1 used gives 2 and
  // 4 used gives 0.
  auto state = [&] {
    out["gold"] = gm->GetCurrGold();
    out["videoSpinsLeft"] = std::max(0, kVideoSpinsPerDay - VideoSpinsUsedToday());
  };
  if (!args.gold && !args.video) {
    nlohmann::json prizes = nlohmann::json::array();
    for (const GiftSpinInfo& gift : table) {
      prizes.push_back({{"name", gift.nameGift}, {"gold", gift.rewardCoin}, {"from", gift.startRate},
                        {"to", gift.endRate}, {"itemKind", gift.nameType}});
      // Text rows are printed while the loop runs; with --json they are held back, so stdout
      // carries one JSON document. A gift with an item kind shows that kind in place of its gold.
      if (!args.json)
        std::printf("%3.0f..%-3.0f %-12s %s\n", gift.startRate, gift.endRate, gift.nameGift.c_str(),
                    gift.nameType.empty() ? GameExtend::ToMoney(gift.rewardCoin).c_str() : gift.nameType.c_str());
    }
    out["prizes"] = prizes;
    state();
    if (args.json) std::printf("%s\n", out.dump(2).c_str());
    else
      std::printf("gold %s, %s%d\n", GameExtend::ToMoney(gm->GetCurrGold()).c_str(),
                  StringDictionary::Get("REWARD_VIDEO_SPINS_LEFT").c_str(), out["videoSpinsLeft"].get<int>());
    return 0;
  }
  // Checked before SpinOnce, so a spin whose result could not be kept is turned away before
  // payment and draw. Listing the prizes above does not need it.
  if (!ProgressCanBeSaved("spin")) return 1;
  SeededRandom random(seed);
  SpinRefusal refusal = SpinRefusal::None;
  // Testing gold alone is enough: with neither flag set the function has already returned, so gold
  // being false means video is true.
  const std::optional<SpinPrize> spun =
      SpinOnce(table, args.gold ? SpinPayment::Gold : SpinPayment::Video, *dm, random, &refusal);
  switch (refusal) {
    case SpinRefusal::None: break;
    case SpinRefusal::NotEnoughGold:
      return CommandFailure("spin", StringDictionary::Get("REWARD_NOT_ENOUGH_GOLD"),
                            "a spin costs " + std::to_string(kSpinGoldCost) + " gold and you have " +
                                GameExtend::ToMoney(gm->GetCurrGold()) + "; --video spins for free, " +
                                std::to_string(kVideoSpinsPerDay) + " times a day");
    case SpinRefusal::NoFreeSpinLeft:
      return CommandFailure("spin", "no free spin left today", "come back tomorrow, or spin with --gold");
    case SpinRefusal::NotStored:
      return CommandFailure("spin", StringDictionary::Get("VT_PROGRESS_NOT_SAVED"),
                            "check that the data folder is writable and has space");
  }
  // The refusals have returned above, so this relies on SpinOnce giving a prize whenever it leaves
  // `refusal` at None.
  const SpinPrize prize = *spun;
  // The index is used only when the table has rows; an empty table gives an empty prize name.
  out["prize"] = table.empty() ? "" : table[prize.index].nameGift;
  out["outcome"] = OutcomeName(prize.outcome);
  out["paidGold"] = prize.gold;
  // Written as JSON null for a prize without an item, so the key is present either way.
  out["item"] = prize.item ? nlohmann::json(prize.item->title) : nlohmann::json(nullptr);
  state();
  if (args.json) {
    std::printf("%s\n", out.dump(2).c_str());
    return 0;
  }
  std::printf("%s", out["prize"].get<std::string>().c_str());
  if (prize.outcome == SpinOutcome::NewItem) std::printf(": %s%s", StringDictionary::Get("VT_UI_NEW_ITEM").c_str(),
                                                         prize.item->title.c_str());
  // Like the new-item line above, this dereferences the item: both outcomes must come with one,
  // while a gold prize may have none.
  if (prize.outcome == SpinOutcome::OwnedItem) std::printf(": %s", OwnedItemText(*prize.item, prize.gold).c_str());
  if (prize.gold > 0) std::printf("  + %s gold", GameExtend::ToMoney(prize.gold).c_str());
  std::printf("\ngold %s\n", GameExtend::ToMoney(gm->GetCurrGold()).c_str());
  return 0;
}

CommandRegistration reg{Command{
    "spin", "Spin the lucky spin for 300 gold (--gold) or a free video spin (--video), or show its prizes",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      // Shared because the options write into it during parsing and the returned closure reads it
      // later, after this setup function has ended.
      auto args = std::make_shared<SpinArgs>();
      auto* gold = sub.add_flag("--gold", args->gold, "Pay 300 gold for a spin");
      sub.add_flag("--video", args->video, "Use one of today's free spins")->excludes(gold);
      sub.add_option("--seed", args->seed, "Seed of the draw; the same seed and state spin the same");
      sub.add_flag("--json", args->json, "Print as JSON");
      return [args] { return RunSpin(*args); };
    }}};

}  // namespace
}  // namespace vt
