#include "ingame/rules/PointCalculate.h"

namespace vt {

void PointCalculate::Combo(int /*numCombo*/, bool /*isPerfect*/) {
  ++point;
  Announce();
}

void PointCalculate::Miss() { Announce(); }

void PointCalculate::Announce() const {
  if (onUpdatePoint_) onUpdatePoint_(point);
}

}  // namespace vt
