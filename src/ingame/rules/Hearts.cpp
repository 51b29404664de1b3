#include "ingame/rules/Hearts.h"

#include <algorithm>

namespace vt {

bool Hearts::OnMiss(double now) {
  if (!(now > startTimeImmortal + immunity)) return false;
  if (keepLastHeart && currHearth <= 1) return false;
  return Change(-1, now);
}

void Hearts::OnRevive(bool isSuccess, double now) {
  if (isSuccess) Change(+1, now);
}

bool Hearts::Change(int k, double now) {
  startTimeImmortal = now;
  currHearth = std::clamp(currHearth + k, 0, maxHearth);
  return currHearth == 0;
}

}  // namespace vt
