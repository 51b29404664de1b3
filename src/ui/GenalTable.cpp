#include "ui/GenalTable.h"

#include <cmath>

namespace vt {

float GenalStripX(int p) {
  float x = 548.0f - 160.0f * static_cast<float>(p);
  if (p >= 1) x -= 43;
  if (p >= 2) x -= 22;
  if (p >= 7) x -= 30;
  return x;
}

MusicGenal GenalOfPosition(int p) {
  static constexpr MusicGenal kTable[kGenalTabCount] = {MusicGenal::MyMusic, MusicGenal::None, MusicGenal::All,
                                                        MusicGenal::EDM,     MusicGenal::Pop,  MusicGenal::Piano,
                                                        MusicGenal::Rock,    MusicGenal::Traditional};
  if (p < 0 || p >= kGenalTabCount) return MusicGenal::None;
  return kTable[p];
}

int NearestGenalTab(const std::vector<float>& tabCentres, float markerX) {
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
