#pragma once
// Small builders for the home scene's authored objects: a rect at a place,
// an image, a text, a button, in the game's neon look (ui/UiStyle.h).
// Every function returns the new object's component; positions and sizes are
// reference units of a 1280x720 canvas.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/render/RenderTypes.h"

namespace vt {

class RectTransform;
class UiButton;
class UiImage;
class UiText;

namespace home_widgets {

// A rect placed at an anchor point of its parent (pivot = anchor).
RectTransform* Rt(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size);
// A rect stretched over its parent with margins.
RectTransform* Fill(const char* name, GameObject* parent, float left = 0, float top = 0, float right = 0,
                    float bottom = 0);
UiImage* Panel(GameObject* obj, Color color, float radius, float glow = 0, Color glowColor = {});
UiImage* Sprite(GameObject* obj, const std::string& sprite, Color tint = {255, 255, 255, 255});
UiText* Label(GameObject* obj, const std::string& text, float size, Color color, TextAlign align = TextAlign::Left,
              bool bold = false);
// A button on the object, drawn by the object's image (made when missing).
UiButton* Button(GameObject* obj, std::function<void()> onClick);
// A pill button: a glowing rounded rect with a centred caption.
UiButton* PillButton(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                     const std::string& caption, Color fill, Color glow, std::function<void()> onClick,
                     float fontSize = 26);
// The text (or the button's caption child "Caption") follows the language:
// it shows the dictionary's text for `key` after `prefix` (an icon, an
// amount), again on every change of language.
UiText* Keyed(UiText* text, const char* key, const std::string& prefix = {});
UiButton* Keyed(UiButton* button, const char* key, const std::string& prefix = {});

}  // namespace home_widgets
}  // namespace vt
