#pragma once
// The player's records as the RANKING screen lists them: best points, stars
// and medals of every catalogue song mode played, the own songs apart, the
// total points, the versus wins and matches and the league titles.
#include <string>
#include <vector>

namespace vt {

struct GameDataScriptable;

struct SongModeRecord {
  std::string title;
  std::string mode;  // "Easy", "Normal", ...
  int points = 0;
  int stars = 0;
  // "GOLD" for three stars, "SILVER" for two, "BRONZE" for one, else empty.
  std::string medal;
};

struct PlayerRecordsSummary {
  int totalPoints = 0;
  int versusWins = 0;
  int versusMatches = 0;
  int leagueTitles = 0;
  std::vector<SongModeRecord> songs;     // catalogue song modes with points, best first
  std::vector<SongModeRecord> ownSongs;  // own songs with a score, best first
};

PlayerRecordsSummary ReadPlayerRecords(GameDataScriptable& catalogue);
std::string MedalOf(int stars);

}  // namespace vt
