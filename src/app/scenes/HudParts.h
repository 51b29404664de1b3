#pragma once
// The small builders the in-game scene's panels are made of, in the game's
// neon style: a placed or stretched object, a panel box, a label, a pill
// button with a caption, a round dot and a shaped icon (heart, star).
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt {

class GameObject;
class UiButton;

namespace hud_parts {

inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0}, kCenter{0.5f, 0.5f}, kBottom{0.5f, 1},
    kBottomLeft{0, 1}, kBottomRight{1, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f};

GameObject* Place(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size);
GameObject* Full(const std::string& name, GameObject* parent);
// A panel's fill with a glowing outline; a transparent glow draws none. The
// box keeps clicks off whatever lies behind it.
UiImage* Box(GameObject* obj, Color fill, Color glow = ui_style::kCyan, float radius = ui_style::kRadius);
UiText* Label(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
              const std::string& text, float fontSize, Color color = ui_style::kText, bool bold = true);
// A pill button; the caption is dark on the fill unless told otherwise.
UiButton* Button(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                 const std::string& caption, Color fill, Color captionColor = Color{12, 8, 30, 255});
UiImage* Circle(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, float size, Color color);
// A label's text by its dictionary key, in the current language.
std::string Text(std::string_view key);
UiImage* Icon(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, float size, Color color,
              ImageShape shape);

}  // namespace hud_parts
}  // namespace vt
