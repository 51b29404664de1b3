#include "ingame/PointCalculate.h"

#include "core/GameEventManager.h"

namespace vt {

void PointCalculate::Combo(int /*numCombo*/, bool /*isPerfect*/) {
  ++point;
  GameEventManager::OnUpdatePoint.Invoke(point);
}

void PointCalculate::Miss() { GameEventManager::OnUpdatePoint.Invoke(point); }

}  // namespace vt
