#pragma once
// Flow lines: each time the object becomes active, for every pair
// (origins[i], points[i]) a copy of the `lineRenderer` template is made at the
// origin's position, unrotated, with its two points set to the pair's
// positions. The copies are never removed by this component (each activation
// adds a new set). Pairs beyond the shorter of the two arrays are ignored.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/RenderTypes.h"

namespace vt {

class GameObject;

class FlowLines : public Component {
 public:
  void OnEnable() override;

  std::vector<GameObject*> origins;
  std::vector<GameObject*> points;
  std::string lineRenderer;  // template name (Prefabs) carrying a LinePoints
  Color baseColor;       // unused: authored, no rule reads it
  std::string material;  // unused: authored, no rule reads it
};

}  // namespace vt
