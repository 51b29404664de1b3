#include "core/GameExtend.h"
#include "ui/UiScrollView.h"

namespace vt {

void GameExtend::ScrollToTop(UiScrollView& view) { view.SetNormalizedPosition({0, 1}); }
void GameExtend::ScrollToBottom(UiScrollView& view) { view.SetNormalizedPosition({0, 0}); }

}  // namespace vt
