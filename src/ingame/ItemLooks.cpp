#include "ingame/ItemLooks.h"

#include "data/ShopItemInfo.h"
#include "platform/engine/GameObject.h"

namespace vt {

Color ColorFromRgb(unsigned rgb, std::uint8_t alpha) {
  return {static_cast<std::uint8_t>((rgb >> 16) & 0xff), static_cast<std::uint8_t>((rgb >> 8) & 0xff),
          static_cast<std::uint8_t>(rgb & 0xff), alpha};
}

NodeLook LookOfNodeSkin(const NodeItemInfo* skin) {
  NodeLook look;
  if (!skin) return look;
  look.node = ColorFromRgb(skin->nodeColor);
  look.glow = ColorFromRgb(skin->glowColor, 160);
  if (skin->shape == NodeItemInfo::Shape::Diamond) look.shape = VisualShape::Diamond;
  if (skin->shape == NodeItemInfo::Shape::Cube) look.shape = VisualShape::Cube;
  return look;
}

Visual* AddAircraftVisual(GameObject& obj, const AirCraftShopInfo* aircraft) {
  return obj.AddComponent<Visual>(VisualShape::Aircraft, Vec3{0.95f, 0.26f, 0.8f},
                                  aircraft ? ColorFromRgb(aircraft->bodyColor) : Color{159, 216, 255, 255},
                                  aircraft ? ColorFromRgb(aircraft->accentColor, 200) : Color{255, 79, 163, 200});
}

Visual* AddNodeVisual(GameObject& obj, const NodeItemInfo* skin) {
  const NodeLook look = LookOfNodeSkin(skin);
  return obj.AddComponent<Visual>(look.shape, Vec3{kNodeShapeSize, kNodeShapeSize, kNodeShapeSize}, look.node,
                                  look.glow);
}

}  // namespace vt
