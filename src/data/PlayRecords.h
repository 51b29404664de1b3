#pragma once
// The one place that stores what a finished play earned: the gold picked up
// in play, added to the player's gold for every game type; for a catalogue
// play (Normal) the song mode's best stars and points, each kept only when
// it improves (Song::Star, Song::Point); for an own file (LocalFile) its
// record's best points (HandleJson); a match (PvP, Champion) stores nothing.
// Store returns false, with a log line, when the result names no known song
// mode or own-song record.
#include <string>

#include "core/PlayResult.h"

namespace vt {

struct GameDataScriptable;

class PlayRecords {
 public:
  static bool Store(const PlayResult& result, GameDataScriptable& catalogue);
  // The stored best points of the own song at `location` (0 when none).
  static int OwnSongBest(const std::string& location);
};

}  // namespace vt
