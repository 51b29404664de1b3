/*
 * Gathers names, avatars and random draws into the opponent or league seats a match starts from,
 * and turns results into JSON afterwards. The opponent's name is also written to
 * NameLibrary::BotName, which is shared state, so a later draw replaces it. The JSON functions
 * change nothing.
 */
#include "app/MatchSetup.h"

#include "app/GameSession.h"
#include "core/PlayRequest.h"
#include "core/PlayerInfo.h"
#include "data/DataManager.h"
#include "data/NameLibrary.h"

namespace vt {

// The order of draws on random is part of the result: name, then win, then level. Swapping them
// gives another opponent for the same seed.
MatchOpponent DrawVersusOpponent(RandomSource& random, std::uint64_t seed) {
  MatchOpponent opponent;
  NameLibrary::BotName = NameLibrary::RandomName(random);
  opponent.name = NameLibrary::BotName;
  if (DataManager* dm = DataManager::GetInstance())
    if (AvatarItemInfo* avatar = dm->GetRandomAvatar()) opponent.avatar = avatar->icon.name;
  opponent.isWin = random.Range(0, 2) == 1;
  opponent.enemyLevel = random.Range(0, 3);
  opponent.seed = seed;
  return opponent;
}

// Without a data manager or a chosen avatar, playerAvatar keeps its default; the other seats'
// avatars come from the session's catalogue.
LeagueSeats SeatsOf(GameSession& session) {
  LeagueSeats seats;
  seats.playerName = PlayerInfo::StoredName();
  if (DataManager* dm = DataManager::GetInstance())
    if (AvatarItemInfo* avatar = dm->GetAvatar()) seats.playerAvatar = avatar->icon;
  for (const auto& avatar : session.catalogue().avatars) seats.avatars.push_back(avatar->icon);
  return seats;
}

namespace {

nlohmann::ordered_json SideJson(const std::string& name, int points, int maxCombo, int perfect, int great, int misses) {
  return {{"name", name}, {"points", points}, {"maxCombo", maxCombo}, {"perfect", perfect}, {"great", great},
          {"misses", misses}};
}

}  // namespace

// "opponent" is absent for a play without one, and only that side carries an avatar.
nlohmann::ordered_json MatchJson(const PlayResult& r) {
  nlohmann::ordered_json j;
  j["player"] = SideJson(PlayerInfo::StoredName(), r.points, r.maxCombo, r.perfect, r.great, r.misses);
  if (r.opponent) {
    const MatchSide& o = *r.opponent;
    j["opponent"] = SideJson(o.name, o.points, o.maxCombo, o.perfect, o.great, o.misses);
    j["opponent"]["avatar"] = o.avatar;
  }
  j["nodes"] = r.nodes;
  j["win"] = r.WonMatch();
  return j;
}

// Entries follow the order of listChamp; "player" is true where the slot equals originIdPlayer.
nlohmann::ordered_json BracketJson(const ChampionLData2& league) {
  nlohmann::ordered_json slots = nlohmann::ordered_json::array();
  for (const ChampionInfo2& e : league.listChamp)
    slots.push_back({{"slot", e.Slot},
                     {"name", e.CharName},
                     {"avatar", e.sprIcon.name},
                     {"wins", e.WinCount},
                     {"out", e.IsLose},
                     {"player", e.Slot == league.originIdPlayer}});
  return slots;
}

}  // namespace vt
