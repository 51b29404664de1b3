#include "data/PlayRecords.h"

#include "core/PrefsKey.h"
#include "data/GameDataScriptable.h"
#include "data/HandleJson.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {

bool PlayRecords::Store(const PlayResult& result, GameDataScriptable& catalogue) {
  // Gold picked up is the player's whatever else the play earned.
  if (result.gold > 0) {
    PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0) + result.gold);
    PlayerPrefs::Save();
  }
  switch (result.gameType) {
    case ModePlay::LocalFile:
      // Own songs keep no stars: the record's star is never changed by a play.
      if (HandleJson::UpdateNewScoreMyMusicSong(result.points, 0, result.location)) return true;
      LogError("Finished a play of " + result.location + ", which is not an own song; nothing stored");
      return false;
    case ModePlay::Normal:
      for (SongItemInfo& song : catalogue.ListSong) {
        if (song.id != result.songId) continue;
        if (result.mode < 0 || result.mode >= static_cast<int>(song.mode.size())) break;
        Song& mode = song.mode[result.mode];
        mode.Star(result.stars);
        mode.Point(result.points);
        return true;
      }
      LogError("Finished a play of song " + std::to_string(result.songId) + " mode " + std::to_string(result.mode) +
               " that the catalogue does not have; nothing stored");
      return false;
    case ModePlay::PvP:
    case ModePlay::Champion:
      return true;
  }
  return false;
}

int PlayRecords::OwnSongBest(const std::string& location) { return HandleJson::GetScoreByPath(location); }

}  // namespace vt
