#pragma once
// Where the cross-hair's units meet the world. The cross-hair moves in
// pixel-like local units (its steering edges are ±0.31 × the screen width);
// it hangs under a "canvas" object carrying this component, which stands at the
// goal depth (UpdateZGoalEffectEvent: the camera's depth + 4.46), at lane
// height, centred on the camera's x, and is scaled uniformly so that the edge
// lands `reachHalfWidth` world units from the centre:
//   world = canvas + localUnits × reachHalfWidth / (0.31 × screen width).
// The aim ray from the camera through the cross-hair thus crosses lane height
// at the goal depth, over the lane that lies under the cross-hair. This is the
// one place that mapping lives.
// The aircraft's local x is set in the same units (0.66 × the cross-hair's),
// so it belongs under this canvas too; objects listed in `keepWorldSize` get
// the inverse scale, so they keep their world size while their sideways
// placement follows the canvas units. Their height and depth under the canvas
// are laid out for a 1280-pixel-wide screen and kept in world units, so a small
// window does not push the aircraft down past the bottom edge.
#include <vector>

#include "platform/engine/Component.h"

namespace vt {

class GameObject;

class CrossHairCanvas : public Component {
 public:
  static constexpr float kEdgeShare = 0.31f;
  static constexpr float kReferenceWidth = 1280.0f;  // the width the kept objects' height and depth are laid out for

  // World units per cross-hair unit for a screen of `screenWidth` pixels.
  static float UnitsToWorld(float screenWidth, float reachHalfWidth);

  void OnEnable() override;
  void OnDisable() override;
  void SetGoalDepth(float depth);
  // Puts the canvas at the goal depth with the scale for the current screen.
  void Place();

  GameObject* cameraObject = nullptr;
  float laneHeight = 0;
  float reachHalfWidth = 4.0f;
  float goalDepth = 0;
  std::vector<GameObject*> keepWorldSize;

 private:
  struct Layout {
    GameObject* object;
    float height, depth;  // local, in canvas units at the reference width
  };
  const Layout& LayoutOf(GameObject* object);
  std::vector<Layout> layouts_;
};

}  // namespace vt
