#pragma once
// The game's neon look in one place: dark translucent panels with rounded
// corners, glowing cyan and pink accents, light text (the renderer's DejaVu Sans).
#include "platform/render/RenderTypes.h"

namespace vt::ui_style {

inline constexpr Color kPanel{14, 10, 36, 225};
inline constexpr Color kPanelLight{30, 22, 70, 235};
inline constexpr Color kDim{2, 0, 12, 170};
inline constexpr Color kCyan{40, 230, 255, 255};
inline constexpr Color kPink{255, 60, 200, 255};
inline constexpr Color kGold{255, 200, 80, 255};
inline constexpr Color kText{236, 236, 255, 255};
inline constexpr Color kTextMuted{160, 156, 200, 255};
inline constexpr Color kTrack{40, 34, 80, 255};
inline constexpr float kRadius = 18;

}  // namespace vt::ui_style
