#include "ingame/CameraInGame.h"

#include "core/GameEventManager.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/Log.h"

namespace vt {

void CameraInGame::Awake() { originPos = transform().position(); }

void CameraInGame::Start() { UpdateCamera(0); }

void CameraInGame::UpdateCamera(float /*frequency*/) {
  GameManager* gm = RequireInstance<GameManager>("the in-game camera needs the game manager's speed");
  const float s = gm ? gm->ScaleGameSpeed : 1.0f;
  if (!cameraReference) LogWarning("Camera without a reference depth; using 0");
  const float r = cameraReference ? cameraReference->transform().position().z : 0.0f;
  originPos.z = r + (originPos.z - r) * s + 0.9f * s - 1;
  transform().SetPosition(originPos);
  GameEventManager::UpdateZGoalEffectEvent.Invoke(originPos.z + kGoalOffset);
}

}  // namespace vt
