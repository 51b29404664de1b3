#include "data/PlayerRecords.h"

#include <algorithm>

#include "core/PrefsKey.h"
#include "data/GameDataScriptable.h"
#include "data/HandleJson.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

const char* ModeName(SongLevel level) {
  switch (level) {
    case SongLevel::Easy: return "Easy";
    case SongLevel::Normal: return "Normal";
    case SongLevel::Hard: return "Hard";
    case SongLevel::Legend: return "Legend";
    default: return "All";
  }
}

void BestFirst(std::vector<SongModeRecord>& records) {
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.points > b.points; });
}

}  // namespace

std::string MedalOf(int stars) {
  if (stars >= 3) return "GOLD";
  if (stars == 2) return "SILVER";
  if (stars == 1) return "BRONZE";
  return "";
}

PlayerRecordsSummary ReadPlayerRecords(GameDataScriptable& catalogue) {
  PlayerRecordsSummary summary;
  for (SongItemInfo& song : catalogue.ListSong) {
    for (Song& mode : song.mode) {
      const int points = mode.Point();
      if (points <= 0) continue;
      summary.totalPoints += points;
      summary.songs.push_back({song.title, ModeName(mode.ModeDifficult), points, mode.Star(), MedalOf(mode.Star())});
    }
  }
  for (const LocalItemInfo& own : HandleJson::GetListLocalSong()) {
    if (own.point <= 0) continue;
    summary.ownSongs.push_back({own.title, "", own.point, 0, ""});
  }
  BestFirst(summary.songs);
  BestFirst(summary.ownSongs);
  summary.versusWins = PlayerPrefs::GetInt(PrefsKey::PVP_WIN_COUNT, 0);
  summary.versusMatches = PlayerPrefs::GetInt(PrefsKey::PVP_TOTAL_MATCH, 0);
  summary.leagueTitles = PlayerPrefs::GetInt(PrefsKey::LEAGUE_TITLES, 0);
  return summary;
}

}  // namespace vt
