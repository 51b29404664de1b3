#pragma once
// A path-following effect: each time its object becomes active it collects the
// world positions of `tfPaths` in order and, after `delay` seconds, moves the
// object from where it stands through them along straight segments at an even
// pace over `timeDuration` seconds (game time); then it switches its object off.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

namespace vt {

class GameObject;

class PathManager : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<GameObject*> tfPaths;
  float delay = 0;
  float timeDuration = 0.8f;

 private:
  // The point a share `t` (0..1) of the way along the path's length.
  Vec3 PointAt(float t) const;

  std::vector<Vec3> points_;
  float progress_ = 0;
  TweenRef move_;
};

}  // namespace vt
