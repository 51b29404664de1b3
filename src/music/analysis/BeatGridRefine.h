#pragma once
// Makes the tracked beats exact. The tracker's beats sit on its onset curve's
// hops and its tempo is read from their spacing, so a steady song's grid
// drifts by a few milliseconds a beat; over a whole song that adds up to a
// beat's worth. Here:
// - one steady line (a period and a phase) is fitted through the song's strong
//   onsets by weighted least squares, starting from the tracked beats and
//   narrowing the window that catches an onset; where that line fits the
//   onsets about as well as the tracked beats, the song is steady and the grid
//   is that line, exact from its first beat to its last. Where it fits clearly
//   worse the tempo really moves, and the tracked beats stay;
// - the phase is then checked with the song's percussion: kicks (the Low
//   band) land on the beat, so a grid whose kicks come half a beat later is
//   moved onto them; in swung music the beat starts the long part of the
//   long-short pair, so a grid whose strong onsets come a third of a beat
//   after it (and not two thirds) is on the swung notes and moves a third on.
#include <vector>

#include "music/analysis/Onset.h"

namespace vt {

// `all` and `low` are the All and Low bands' onsets of the song (their `time`
// and `strength` are read), `beats` the tracked beats in seconds. Returns the
// refined beats, ascending; `beats` itself when there are too few to fit.
std::vector<double> RefineBeats(const std::vector<double>& beats, const std::vector<Onset>& all,
                                const std::vector<Onset>& low);

// 3 or 4 beats to the bar, from the accent pattern of the beats: each beat's
// accent is its strongest onset of the Low band (kick, bass) plus a share of
// the All band's. A bar of three shows as one position in three standing out
// while pairs (kicks on 1 and 3, the back-beat on 2 and 4) and fours show no
// pattern; anything less clear is 4.
int BeatsPerBar(const std::vector<double>& beats, const std::vector<Onset>& all, const std::vector<Onset>& low);

}  // namespace vt
