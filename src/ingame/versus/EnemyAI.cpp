#include "ingame/versus/EnemyAI.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "data/NameLibrary.h"

namespace vt {

int NearestEven(double x) {
  // nearbyint rounds in the current mode, which the game never changes from
  // to-nearest (halves to even); set it here so a caller's mode cannot leak in.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(x);
  std::fesetround(saved);
  return static_cast<int>(r);
}

namespace {

// A draw in [lo, hi) that is never empty: a window that closed up (a tiny
// record) is widened to its one value lo.
int DrawIn(RandomSource& random, int lo, int hi) { return random.Range(lo, std::max(hi, lo + 1)); }

}  // namespace

EnemyAI::EnemyAI(bool win, std::shared_ptr<const SongExperienceData> exp, const std::string& /*name*/,
                 RandomSource& random)
    : isWin(win), playerExp(std::move(exp)), random_(random) {
  if (!playerExp) playerExp = std::make_shared<const SongExperienceData>();
  const int best = std::max(playerExp->countMaxCombo, 0);
  const int total = std::max(playerExp->totalNode, 0);
  if (isWin)
    breakCombo = best + DrawIn(random_, NearestEven(0.1 * best), NearestEven(0.2 * best));
  else
    breakCombo = best - DrawIn(random_, NearestEven(0.15 * best), NearestEven(0.3 * best));
  // The long combo fits the chart after the earliest start and its two
  // misses, and is at least one node (a loser with a tiny best combo).
  const int longest = total - kEarliestStart - 2;
  breakCombo = std::max(1, std::min(breakCombo, longest));
  // A chart too short for any window starts the combo at its earliest node,
  // or at its last one when it has fewer.
  const int latest = total - breakCombo - 1;
  if (latest > kEarliestStart)
    idStartCombo = random_.Range(kEarliestStart, latest);
  else
    idStartCombo = std::clamp(kEarliestStart, 1, std::max(total, 1));
  Name = NameLibrary::BotName;
}

bool EnemyAI::IsMiss(int /*currCombo*/) {
  const int n = ++currIDNode;
  const int start = idStartCombo;
  const int end = idStartCombo + breakCombo;
  if (n >= start && !isMissStartCombo) {
    isMissStartCombo = true;
    return true;
  }
  if (n < end) {
    if (isMissStartCombo && !isMissEndCombo) return false;
  } else if (!isMissEndCombo) {
    isMissEndCombo = true;
    isBreak = true;
    return true;
  }
  return random_.Range(0.0f, 99.0f) < MissChance();
}

float EnemyAI::MissChance() {
  const double total = playerExp->totalNode;
  if (isWin) {
    // No best combo (or no nodes) gives the cap.
    if (playerExp->countMaxCombo <= 0 || total <= 0) return kWinMissCap;
    return static_cast<float>(std::min(total / playerExp->countMaxCombo * 0.5, static_cast<double>(kWinMissCap)));
  }
  if (total <= 0) return kLoseMissCap;
  const double x = random_.Range(1.0f, 1.3f) * (playerExp->countMiss / total * 99.0);
  return static_cast<float>(std::clamp(x, static_cast<double>(kLoseMissFloor), static_cast<double>(kLoseMissCap)));
}

int EnemyAI::PerfectPercent() {
  const double total = playerExp->totalNode;
  const int p = total > 0 ? NearestEven(playerExp->countPerfect / total * 100.0) : 0;
  const float f = isWin ? random_.Range(1.1f, 1.3f) : random_.Range(0.85f, 1.0f);
  // In single precision as the engine multiplies, so 50 x 0.85 is exactly the half 42.5.
  const float scaled = static_cast<float>(p) * f;
  return std::clamp(NearestEven(scaled), 0, kPerfectCap);
}

}  // namespace vt
