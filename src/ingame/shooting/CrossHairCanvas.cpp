#include "ingame/shooting/CrossHairCanvas.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

namespace vt {

float CrossHairCanvas::UnitsToWorld(float screenWidth, float reachHalfWidth) {
  const float edge = kEdgeShare * screenWidth;
  return edge > 0 ? reachHalfWidth / edge : 0.0f;
}

void CrossHairCanvas::OnEnable() {
  GameEventManager::UpdateZGoalEffectEvent.AddListener(this, &CrossHairCanvas::SetGoalDepth);
  Place();
}

void CrossHairCanvas::OnDisable() {
  GameEventManager::UpdateZGoalEffectEvent.RemoveListener(this, &CrossHairCanvas::SetGoalDepth);
}

void CrossHairCanvas::SetGoalDepth(float depth) {
  goalDepth = depth;
  Place();
}

void CrossHairCanvas::Place() {
  const float x = cameraObject ? cameraObject->transform().position().x : 0.0f;
  transform().SetPosition({x, laneHeight, goalDepth});
  const float s = UnitsToWorld(Input::screenSize().x, reachHalfWidth);
  transform().SetLocalScale({s, s, s});
  if (s <= 0) return;
  const float toScreen = UnitsToWorld(kReferenceWidth, reachHalfWidth) / s;
  for (GameObject* child : keepWorldSize) {
    if (!child) continue;
    child->transform().SetLocalScale({1 / s, 1 / s, 1 / s});
    const Layout& layout = LayoutOf(child);
    const Vec3 at = child->transform().localPosition();
    child->transform().SetLocalPosition({at.x, layout.height * toScreen, layout.depth * toScreen});
  }
}

const CrossHairCanvas::Layout& CrossHairCanvas::LayoutOf(GameObject* object) {
  for (const Layout& l : layouts_)
    if (l.object == object) return l;
  const Vec3 at = object->transform().localPosition();
  return layouts_.emplace_back(Layout{object, at.y, at.z});
}

}  // namespace vt
