// `vantorel league`: a champions league played headless by the autoplay bot,
// one song per round against the paired opponent's simulation, until the
// player is knocked out or wins the final; prints every round's match and
// bracket, the prize and the stored titles as one JSON object. A league left
// open by an earlier run is resumed where it stood.
#include <algorithm>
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
#include "data/LeagueRecord.h"
#include "data/NameLibrary.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

struct LeagueArgs {
  int stake = 0;
  std::optional<int> songId;
  AutoplayOptions play;
};

std::optional<PlayRequest> RoundRequest(const LeagueArgs& args, int round, GameSession& session, std::string* error) {
  if (!PlayerPrefs::Store().IsPersistent()) {
    *error = StringDictionary::Get("VT_PROGRESS_NOT_SAVED") + " (" + PlayerPrefs::Store().Path().string() +
             " cannot be written)";
    return std::nullopt;
  }
  SeededRandom random(args.play.seed + static_cast<std::uint64_t>(round));
  auto league = LeagueRecord::Open(args.stake, SeatsOf(session), random);
  if (!league) {
    *error = "not enough gold for a league stake of " + std::to_string(args.stake) + ", or it could not be stored";
    return std::nullopt;
  }
  const auto opponent = league->GetOpponentChamp();
  if (!opponent) {
    *error = "the open league has no opponent for the player";
    return std::nullopt;
  }
  const auto& songs = session.catalogue().ListSong;
  const int songId = args.songId.value_or(
      std::min_element(songs.begin(), songs.end(), [](auto& a, auto& b) { return a.id < b.id; })->id);
  int modes = 1;
  for (const auto& song : songs)
    if (song.id == songId) modes = std::max(1, static_cast<int>(song.mode.size()));
  NameLibrary::BotName = opponent->CharName;
  MatchOpponent who;
  who.name = opponent->CharName;
  who.avatar = opponent->sprIcon.name;
  who.isWin = random.Range(0, 2) == 1;
  who.enemyLevel = std::min(league->countMatch, 2);
  who.seed = args.play.seed + static_cast<std::uint64_t>(round);
  return PlayRequest::LeagueRound(songId, std::min(league->countMatch, modes - 1), who);
}

CommandRegistration reg{Command{
    "league", "Play a champions league headless against simulated players and print every round as JSON",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto args = std::make_shared<LeagueArgs>();
      sub.add_option("--stake", args->stake, "Gold staked on the league")->required()->check(CLI::PositiveNumber);
      sub.add_option("--song", args->songId, "Catalogue song of every round (default: the first)");
      sub.add_option("--skill", args->play.skill, "How well the bot plays, 0 (never aims) to 1 (takes every node)")
          ->check(CLI::Range(0.0, 1.0));
      sub.add_option("--seed", args->play.seed, "Seed of every random draw; the same seed plays the same league");
      return [args]() {
        SetLogToStderr(false);
        nlohmann::ordered_json j;
        j["stake"] = args->stake;
        j["rounds"] = nlohmann::ordered_json::array();
        for (int round = 0; round < ChampionLData2::kRounds; ++round) {
          // A plain pointer back to the options, which own the request.
          args->play.request = [options = args.get(), round](GameSession& session, std::string* error) {
            return RoundRequest(*options, round, session, error);
          };
          AutoplayResult result;
          std::string error;
          if (!RunAutoplay(args->play, result, &error)) {
            PrintCommandError("league", error,
                              error.rfind("not enough gold", 0) == 0 ? "earn gold in plays, or stake less" : "");
            return 1;
          }
          if (!result.played || !result.leagueRound) {
            PrintCommandError("league", "the round did not end", SeeTheLog());
            return 1;
          }
          const LeagueRoundOutcome& outcome = *result.leagueRound;
          nlohmann::ordered_json r;
          r["round"] = outcome.round;
          r["song"] = result.played->songId;
          r["mode"] = result.played->mode;
          r["match"] = MatchJson(*result.played);
          if (auto bracket = LeagueFromJson(outcome.bracket)) r["bracket"] = BracketJson(*bracket);
          r["goldAfter"] = result.goldAfter;
          j["rounds"].push_back(r);
          if (outcome.over) {
            j["champion"] = outcome.champion;
            j["prize"] = outcome.prize;
            break;
          }
        }
        j["stored"] = {{"titles", PlayerPrefs::GetInt(PrefsKey::LEAGUE_TITLES, 0)},
                       {"gold", PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0)}};
        std::printf("%s\n", j.dump().c_str());
        return 0;
      };
    }}};

}  // namespace
}  // namespace vt
