// `vantorel versus`: a versus match played headless by the autoplay bot
// against a simulated opponent; prints the opponent, both results, the stake
// paid or lost and the stored match counters as one JSON object.
#include <cstdio>
#include <memory>

#include "app/Autoplay.h"
#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "app/GameSession.h"
#include "app/MatchSetup.h"
#include "ingame/GameManager.h"
#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

// Shared by the command line, the request builder and the final report. `play` holds the request
// callback as well as the bot's skill and seed.
struct VersusArgs {
  int songId = 0;
  int mode = 0;
  int stake = 0;
  AutoplayOptions play;
};

// Builds the match request, or returns nothing and puts the reason in `error`. It draws the
// opponent last, after storage and gold have been checked.
std::optional<PlayRequest> VersusRequest(const VersusArgs& args, GameSession& /*session*/, std::string* error) {
  if (!PlayerPrefs::Store().IsPersistent()) {
    *error = StringDictionary::Get("VT_PROGRESS_NOT_SAVED") + " (" + PlayerPrefs::Store().Path().string() +
             " cannot be written)";
    return std::nullopt;
  }
  GameManager* gm = GameManager::GetInstance();
  // A missing GameManager counts as a balance of 0. With 150 gold a stake of 200 is refused, while
  // a stake of exactly 150 passes.
  if (args.stake <= 0 || !gm || gm->GetCurrGold() < args.stake) {
    *error = "not enough gold for a stake of " + std::to_string(args.stake) + " (you have " +
             std::to_string(gm ? gm->GetCurrGold() : 0) + ")";
    return std::nullopt;
  }
  // The generator is made afresh from the play's seed, so the same seed draws the same opponent.
  SeededRandom random(args.play.seed);
  return PlayRequest::Versus(args.songId, args.mode, args.stake, DrawVersusOpponent(random, args.play.seed));
}

CommandRegistration reg{Command{
    "versus", "Play a versus match headless against a simulated opponent and print the outcome as JSON",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto args = std::make_shared<VersusArgs>();
      sub.add_option("--song", args->songId, "Catalogue song id (vantorel catalogue lists them)")->required();
      sub.add_option("--mode", args->mode, "Difficulty mode of the song, 0 (easy) to 3 (legend)")->check(CLI::Range(0, 3));
      sub.add_option("--stake", args->stake, "Gold staked on the match")->required()->check(CLI::PositiveNumber);
      sub.add_option("--skill", args->play.skill, "How well the bot plays, 0 (never aims) to 1 (takes every node)")
          ->check(CLI::Range(0.0, 1.0));
      sub.add_option("--seed", args->play.seed, "Seed of every random draw; the same seed plays the same match");
      return [args]() {
        SetLogToStderr(false);
        // The options own the request; a plain pointer back to them keeps
        // the two from owning each other.
        args->play.request = [options = args.get()](GameSession& session, std::string* error) {
          return VersusRequest(*options, session, error);
        };
        AutoplayResult result;
        std::string error;
        // False means the play could not be run, with the reason in `error`; that includes the
        // refusals from VersusRequest. A play that ran without finishing is told apart below by
        // the empty `played`.
        if (!RunAutoplay(args->play, result, &error)) {
          // `rfind` with position 0 is a starts-with test. It matches the wording built in
          // VersusRequest, so changing that message's first words would lose the hint.
          PrintCommandError("versus", error,
                            error.rfind("not enough gold", 0) == 0 ? "earn gold in plays, or stake less" : "");
          return 1;
        }
        if (!result.played) {
          PrintCommandError("versus", "the match did not end", SeeTheLog());
          return 1;
        }
        // The ordered type keeps the keys in the order they are added here.
        nlohmann::ordered_json j;
        j["song"] = args->songId;
        j["mode"] = args->mode;
        j["stake"] = args->stake;
        j["match"] = MatchJson(*result.played);
        // The signed stake alone: a stake of 200 gives 200 for a win and -200 for anything else.
        // Gold picked up during play is reported apart in the next field.
        j["gold"] = result.played->WonMatch() ? args->stake : -args->stake;
        j["goldPicked"] = result.played->gold;  // gold objects shot in the play
        j["goldBefore"] = result.goldBefore;
        j["goldAfter"] = result.goldAfter;
        // Read from the preferences after the play has returned, so these are the counters as they
        // stand after this match; one that was never stored reads as 0.
        j["stored"] = {{PrefsKey::PVP_WIN_COUNT, PlayerPrefs::GetInt(PrefsKey::PVP_WIN_COUNT, 0)},
                       {PrefsKey::PVP_TOTAL_MATCH, PlayerPrefs::GetInt(PrefsKey::PVP_TOTAL_MATCH, 0)},
                       {PrefsKey::UNLOCK_CHAMPIONS_LEAGUE, PlayerPrefs::GetInt(PrefsKey::UNLOCK_CHAMPIONS_LEAGUE, 0)}};
        std::printf("%s\n", j.dump().c_str());
        return 0;
      };
    }}};

}  // namespace
}  // namespace vt
