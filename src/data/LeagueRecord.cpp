#include "data/LeagueRecord.h"

#include "core/PrefsKey.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

void AddGold(int gold) {
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0) + gold);
}

}  // namespace

ChampionLData2 LeagueRecord::Load() {
  const std::string text = PlayerPrefs::GetString(PrefsKey::LEAGUE_RECORD, "");
  if (text.empty()) return {};
  if (auto league = LeagueFromJson(text)) return *league;
  const int stake = PlayerPrefs::GetInt(PrefsKey::LEAGUE_STAKE, 0);
  LogError("The stored champions league could not be read; it is kept aside, the league closed and its stake of " +
           std::to_string(stake) + " gold refunded");
  PlayerPrefs::SetString(PrefsKey::LEAGUE_DAMAGED, text);
  AddGold(stake);
  ChampionLData2 closed;
  Save(closed);
  return closed;
}

void LeagueRecord::Save(const ChampionLData2& league) {
  const bool open = league.state == CLState::Open;
  PlayerPrefs::SetString(PrefsKey::LEAGUE_RECORD, open ? LeagueToJson(league) : "");
  PlayerPrefs::SetInt(PrefsKey::LEAGUE_STAKE, open ? league.bet : 0);
  PlayerPrefs::Save();
}

std::optional<ChampionLData2> LeagueRecord::Open(int stake, const LeagueSeats& seats, RandomSource& random) {
  ChampionLData2 league = Load();
  if (league.state == CLState::Open) return league;
  if (stake < 0 || PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0) < stake) {
    LogWarning("Not enough gold for a league stake of " + std::to_string(stake));
    return std::nullopt;
  }
  AddGold(-stake);
  league.StartChampion(stake, seats, random);
  Save(league);
  return league;
}

}  // namespace vt
