#pragma once
// The counters of one play and what they come to, without the scene: combo
// and best combo, misses, hits (a normal or long node is a perfect, a bead of
// a long node's trail a great), the distinct nodes created, the gold picked
// up, the points and the stars; and the PlayResult they make with the facts
// of the request and the song (PlayFacts).
//
// Stars: in a Normal play they count the chart's nodes hit (StarsForHits over
// `chartNodes`); in every other play they count how far into the song the
// play got (StarsForProgress), as its stored result does. The caller puts the
// side effects on the hub (the broken combo, the points, the miss sound); the
// counters only count.
#include <functional>
#include <optional>
#include <string>

#include "core/ModePlay.h"
#include "core/PlayResult.h"
#include "ingame/rules/PointCalculate.h"
#include "ingame/rules/StarCalculate.h"

namespace vt {

// What a result needs beyond the counters: the request's and the song's
// facts, and where the music stands when the result is made.
struct PlayFacts {
  ModePlay gameType = ModePlay::Normal;
  int mode = 0;
  int songId = 0;         // catalogue plays; 0 when the song is unknown
  std::string title;
  std::string location;   // own file
  int previousBest = 0;
  int stake = 0;
  std::optional<MatchSide> opponent;
  StarPlayState progress;  // endless level and the music's frames
};

class PlayStats {
 public:
  // `chartNodes`: the nodes of the song mode's chart, which a Normal play's
  // stars are counted against. `onUpdatePoint` hears every change of points.
  explicit PlayStats(ModePlay gameType = ModePlay::Normal, int chartNodes = 0,
                     std::function<void(int)> onUpdatePoint = {});

  // A hit. A normal or long node builds the combo and, in a Normal play, the
  // stars; a trail bead only scores.
  void OnHit(bool isNormalNode);
  // A miss is counted; the combo break and the unchanged points follow (BreakCombo, Miss).
  void CountMiss() { ++countMiss; }
  // Ends the running combo into the best one; returns the run it ended.
  int BreakCombo();
  void AnnounceMiss() { points.Miss(); }
  // A created node; several nodes for one frame index count once.
  void OnNodeCreated(int index);
  void OnGoldPicked(int count) { numberGoldRewardSlice += count; }

  int Points() const { return points.Point(); }
  // The larger of the best run and the running one.
  int MaxCombo() const { return maxCombo > comboStreak ? maxCombo : comboStreak; }
  int Stars(const StarPlayState& progress) const;
  StarMeterReading Meter(const StarPlayState& progress) const;
  PlayResult Result(const PlayFacts& facts) const;

  ModePlay gameType = ModePlay::Normal;
  int comboStreak = 0;
  int maxCombo = 0;
  int countMiss = 0;
  int countPerfect = 0;
  int countGreat = 0;
  int numberGoldRewardSlice = 0;
  int totalNode = 0;
  int countHit = 0;  // normal and long nodes shot
  int lastIdNode = 0;
  PointCalculate points;
  StarCalculate stars;  // the chart's nodes and the Normal play's hits on them
};

}  // namespace vt
