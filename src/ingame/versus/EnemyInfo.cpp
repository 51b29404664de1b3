/*
 * Reads an opponent's miss and perfect rates from a constant table on every call, and turns the
 * miss rate into a hit or a miss with one random draw per node.
 */
#include "ingame/versus/EnemyInfo.h"

#include <algorithm>

namespace vt {
namespace {

struct Rates {
  float miss;
  int perfect;
};

Rates RatesOf(int modelevel, EnemyLevel level) {
  const int index = static_cast<int>(level);
  static constexpr Rates kTable[3][3] = {
      {{2.0f, 50}, {0.1f, 70}, {0.05f, 90}},
      {{10.0f, 40}, {2.5f, 65}, {0.5f, 85}},
      {{30.0f, 35}, {7.0f, 60}, {5.0f, 80}},
  };
  // Checked on each lookup because Modelevel is a public field that can change after construction;
  // levels 1 to 3 become rows 0 to 2.
  if (modelevel < 1 || modelevel > 3) return {4.0f, 40};
  if (index < 0 || index > 2) return {4.0f, 30};
  return kTable[modelevel - 1][index];
}

}  // namespace

EnemyInfo::EnemyInfo(int modelevel, EnemyLevel level, std::string name, RandomSource& random)
    : Name(std::move(name)), Level(level), Modelevel(modelevel), random_(random) {}

float EnemyInfo::MissPercent() const { return RatesOf(Modelevel, Level).miss; }

int EnemyInfo::PerfectPercent() { return RatesOf(Modelevel, Level).perfect; }

bool EnemyInfo::IsMiss(int /*currCombo*/) { return random_.Range(0.0f, 100.0f) < MissPercent(); }

int ModelevelOfMode(int mode) { return std::clamp(mode, 1, 3); }

}  // namespace vt
