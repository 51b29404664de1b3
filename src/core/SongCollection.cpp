#include "core/SongCollection.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "core/StoredCounter.h"
#include "platform/PlayerPrefs.h"

namespace vt {

bool CollectCatalogueSong(int id) {
  const std::string collected = PrefsKey::WithId(PrefsKey::SONG_COLLECTED, id);
  if (PlayerPrefs::GetInt(collected, 0) == 1) return false;
  PlayerPrefs::SetInt(collected, 1);
  AddOneToStoredCount(PrefsKey::COLLECT_SONG_COUNT);  // saves the flag with the count
  GameEventManager::CollectNewSongEvent.Invoke(id);
  return true;
}

void CollectOwnSong() { CollectOwnSongs(1); }

void CollectOwnSongs(int count) {
  if (count <= 0) return;
  const std::int64_t sum = std::int64_t{PlayerPrefs::GetInt(PrefsKey::COLLECT_SONG_COUNT, 0)} + count;
  // A count at the top of the range stays there rather than wrapping negative.
  PlayerPrefs::SetInt(PrefsKey::COLLECT_SONG_COUNT,
                      static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
  PlayerPrefs::Save();
  // An own song has no catalogue id.
  for (int i = 0; i < count; ++i) GameEventManager::CollectNewSongEvent.Invoke(0);
}

}  // namespace vt
