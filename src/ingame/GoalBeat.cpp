#include "ingame/GoalBeat.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"

namespace vt {

void GoalBeat::OnEnable() { GameEventManager::UpdateZGoalEffectEvent.AddListener(this, &GoalBeat::GetZ); }

void GoalBeat::OnDisable() { GameEventManager::UpdateZGoalEffectEvent.RemoveListener(this, &GoalBeat::GetZ); }

void GoalBeat::GetZ(float posZ) {
  if (!PerPos) return;
  Vec3 p = PerPos->transform().position();
  p.z = posZ;
  PerPos->transform().SetPosition(p);
}

}  // namespace vt
