#pragma once
// A picture of a play object inside the interface: the Visual on `model`'s
// object drawn alone in this rect by the scene view's own shapes, so a shop
// cell shows an aircraft or a node skin exactly as the play draws it. The
// model's Visual should stay disabled, so no scene camera draws it as well.
// Nothing is drawn while the rect is not wholly inside the clip of the scroll
// views above it (a page sliding in shows its models once it is in).
#include "platform/engine/Component.h"
#include "ui/UiElement.h"

namespace vt {

class Visual;

class UiModelView : public Component, public UiGraphic {
 public:
  void Draw(UiDrawContext& ctx, const RectTransform& rt) override;

  Visual* model = nullptr;
  float alpha = 1;
};

}  // namespace vt
