#pragma once
// A steady beat and bar grid guessed from a level's candidate onsets, for
// songs whose analysis brings no beat grid: one tempo for the whole song (the
// period whose beats the strong onsets fit best, 60 to 180 beats a minute),
// its phase, and bars of four beats starting where the strongest onsets fall.
// Its confidence is the share of onset strength on its beats and half-beats;
// a song without a pulse gets a low one, or an empty grid when it has too
// few onsets to tell.
#include <vector>

#include "music/analysis/BeatGrid.h"
#include "music/LevelCandidates.h"

namespace vt {

BeatGrid EstimatePulse(const std::vector<LevelCandidate>& candidates, double duration);

}  // namespace vt
