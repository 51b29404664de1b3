#pragma once
// The genre bar's fixed table: for each tab position 0..7 the strip's local x
// that centres the tab under the bar's marker, and the genre the tab lists
// (0 own music, 1 popular, 2 all songs, then EDM, Pop, Piano, Rock,
// Traditional). Positions past 7 list MyMusic's neighbour None.
#include <vector>

#include "data/MusicGenre.h"

namespace vt {

inline constexpr int kGenreTabCount = 8;

// 548 - 160p - 43[p>=1] - 22[p>=2] - 30[p>=7], reference units.
float GenreStripX(int position);
MusicGenre GenreOfPosition(int position);
// The index of the tab whose centre is nearest to `markerX` (tab centres are
// in the same units); the first one wins a tie; -1 for no tabs.
int NearestGenreTab(const std::vector<float>& tabCentres, float markerX);

}  // namespace vt
