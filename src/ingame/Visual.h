#pragma once
// What a scene object looks like. Game code describes its objects with Visual
// components (a shape, a size in world units, colours, an optional named
// sprite); the scene view draws every active Visual from the main camera and,
// headless or not, marks each one visible or not on screen each frame, which
// game code reads (a node starts its glide once it has been seen).
#include <string>

#include "platform/engine/AlphaTarget.h"
#include "platform/engine/Component.h"
#include "platform/render/RenderTypes.h"

namespace vt {

enum class VisualShape {
  Orb,        // a glowing ball (nodes)
  Diamond,    // a faceted gem
  Cube,
  Bead,       // a small orb of a long node's trail
  Shadow,     // a soft dark ellipse lying on the ground plane
  Lane,       // a strip along the lane's depth (size.x wide, size.z long)
  Ring,       // a flat ring facing the camera (goal marker, high-score marker)
  Aircraft,   // the player's ship
  CrossHair,  // the aim mark (screen-facing)
  Sprite,     // a named picture facing the camera
  Scenery,    // theme decoration, drawn by name (`sprite`) behind the lanes
};

enum class VisualLayer { Background, World, Overlay };

class Visual final : public Component, public AlphaTarget {
 public:
  Visual() = default;
  Visual(VisualShape shape, Vec3 size, Color color, Color glow = {0, 0, 0, 0})
      : shape(shape), size(size), color(color), glow(glow) {}

  VisualShape shape = VisualShape::Orb;
  VisualLayer layer = VisualLayer::World;
  Vec3 size{1, 1, 1};      // world units, scaled by the object's world scale
  Color color;
  Color glow{0, 0, 0, 0};  // additive halo; alpha 0 draws none
  std::string sprite;      // named art for Sprite and Scenery shapes
  float alpha = 1.0f;      // fades the whole visual (fade tweens drive it)
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }

  // Set by the scene view each frame: the visual's bounds fall inside the
  // camera's view. False until the view has looked once.
  bool isVisible = false;
};

}  // namespace vt
