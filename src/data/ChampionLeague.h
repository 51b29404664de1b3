#pragma once
// The champions league: an eight-player knockout of three rounds against
// simulated players. The player takes one of the eight bracket slots at
// random and the others get names from the name library and random avatars.
// Each round pairs the players still in with their bracket neighbour; the
// player's match is decided by a play, every other match by a fair coin.
// The champion (three wins) is paid 7.2 times the stake.
//
// The player is followed by their slot for the whole league, never by name,
// so a simulated player who shares the player's name cannot take their place.
#include <optional>
#include <string>
#include <vector>

#include "core/RandomSource.h"
#include "data/ShopItemInfo.h"

namespace vt {

enum class CLState { Close = 0, Open = 1 };

struct ChampionInfo2 {
  SpriteRef sprIcon;
  std::string CharName;
  bool IsLose = false;
  int Slot = 0;
  int IdPairMatch = 0;
  int WinCount = 0;

  ChampionInfo2() = default;
  ChampionInfo2(SpriteRef icon, std::string charName, bool isLose, int slot, int idPairMatch)
      : sprIcon(std::move(icon)), CharName(std::move(charName)), IsLose(isLose), Slot(slot), IdPairMatch(idPairMatch) {}

  void SetResultMatch(bool isLose);
  std::string ToString() const;
};

// Who fills the bracket: the player's name and avatar, and the avatars the
// simulated players draw from.
struct LeagueSeats {
  std::string playerName;
  SpriteRef playerAvatar;
  std::vector<SpriteRef> avatars;
};

class ChampionLData2 {
 public:
  static constexpr const char* firstRoundName = "FIRST ROUND";
  static constexpr const char* secondsRoundName = "SEMI ROUND";
  static constexpr const char* thirdsRoundName = "FINAL ROUND";
  static constexpr int kRounds = 3;

  // Opens a league with the stake; a league already open is kept as it is
  // (false, logged).
  bool StartChampion(int bet, const LeagueSeats& seats, RandomSource& random);
  // Name of the last finished round.
  std::string Round() const;
  // Records the player's result, decides the round's other matches by coin
  // and returns the name of the round just finished; none when the league
  // is closed or the player is already out or done.
  std::optional<std::string> EndMatch(bool isWin, RandomSource& random);
  std::optional<ChampionInfo2> GetOpponentChamp() const;
  std::optional<ChampionInfo2> GetMainChamp() const;
  const std::vector<ChampionInfo2>* GetListChamp() const;
  int GetGoldWin() const;
  // The prize when the player has won all three rounds, else 0; the league
  // is closed either way. The caller pays the returned amount.
  int FinishChampion();
  void EndChampion();
  // Whether the player's league is over: knocked out or three matches played.
  bool PlayerDone() const;

  int IdSlotPlayer() const { return idSlotPlayer; }
  void IdSlotPlayer(int value) { idSlotPlayer = value; }

  CLState state = CLState::Close;
  std::vector<ChampionInfo2> listChamp;
  int maxChamp = 8;
  int idSlotPlayer = 0;
  int bet = 100;
  int countMatch = 0;
  int originIdPlayer = 0;

 private:
  std::vector<ChampionInfo2*> StillIn();
  std::vector<const ChampionInfo2*> StillIn() const;
  void SetResultChamps(bool isPlayerWin, RandomSource& random);
  void UpdateSlotChamp();
  void Clear();
};

// The round names in order.
std::string RoundNameOf(int countMatch);

// The record as JSON text, and back; none (logged) for a damaged text.
std::string LeagueToJson(const ChampionLData2& league);
std::optional<ChampionLData2> LeagueFromJson(const std::string& text);

}  // namespace vt
