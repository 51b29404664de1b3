#include "ingame/FlowLines.h"

#include <algorithm>

#include "ingame/LinePoints.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefabs.h"

namespace vt {

void FlowLines::OnEnable() {
  if (origins.size() != points.size()) LogWarning("Flow lines with origins and points of different lengths");
  const std::size_t n = std::min(origins.size(), points.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!origins[i] || !points[i]) continue;
    const Vec3 from = origins[i]->transform().position();
    GameObject* copy = Prefabs::Instantiate(lineRenderer, from, Quat::Identity());
    if (!copy) return;
    LinePoints* line = copy->GetComponent<LinePoints>();
    if (!line) continue;
    line->SetPosition(0, from);
    line->SetPosition(1, points[i]->transform().position());
  }
}

}  // namespace vt
