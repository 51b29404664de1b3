#include "ui/GenreTable.h"

#include <cmath>

namespace vt {

float GenreStripX(int p) {
  float x = 548.0f - 160.0f * static_cast<float>(p);
  if (p >= 1) x -= 43;
  if (p >= 2) x -= 22;
  if (p >= 7) x -= 30;
  return x;
}

MusicGenre GenreOfPosition(int p) {
  static constexpr MusicGenre kTable[kGenreTabCount] = {MusicGenre::MyMusic, MusicGenre::None, MusicGenre::All,
                                                        MusicGenre::EDM,     MusicGenre::Pop,  MusicGenre::Piano,
                                                        MusicGenre::Rock,    MusicGenre::Traditional};
  if (p < 0 || p >= kGenreTabCount) return MusicGenre::None;
  return kTable[p];
}

int NearestGenreTab(const std::vector<float>& tabCentres, float markerX) {
  int best = -1;
  float bestDistance = 0;
  for (std::size_t i = 0; i < tabCentres.size(); ++i) {
    const float d = std::fabs(tabCentres[i] - markerX);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace vt
