#pragma once
// Where the keyboard's focus goes: the widget an arrow leads to from the
// focused one, picked by position on screen (what lies ahead in that
// direction, nearest first, favouring what lines up with the focus).
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/RenderTypes.h"

namespace vt {

// The index of the rect an arrow (dx, dy: -1, 0 or 1, y down) leads to from
// `from`, or -1 when nothing lies that way.
int NearestInDirection(const Rect& from, const std::vector<Rect>& candidates, int dx, int dy);

// The index of the rect whose middle is nearest `from`'s middle, -1 when none.
int NearestTo(const Rect& from, const std::vector<Rect>& candidates);

}  // namespace vt
