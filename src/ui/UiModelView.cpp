#include "ui/UiModelView.h"

#include "ingame/Visual.h"
#include "ui/RectTransform.h"
#include "ui/scene/SceneView.h"

namespace vt {
namespace {

SceneView& PreviewView() {
  static SceneView view;
  return view;
}

bool Inside(const Rect& r, const Rect& clip) {
  constexpr float kSlack = 1.0f;
  return r.x >= clip.x - kSlack && r.y >= clip.y - kSlack && r.x + r.w <= clip.x + clip.w + kSlack &&
         r.y + r.h <= clip.y + clip.h + kSlack;
}

}  // namespace

void UiModelView::Draw(UiDrawContext& ctx, const RectTransform& rt) {
  if (!model || !Inside(rt.rect, ctx.clip)) return;
  const float saved = model->alpha;
  model->alpha = saved * alpha * ctx.alpha;
  PreviewView().DrawAlone(ctx.renderer, *model, rt.rect, ctx.time);
  model->alpha = saved;
}

}  // namespace vt
