#pragma once
// Small helpers that build widget objects in the game's neon style, for the
// scenes and prefabs made in code: a rect object, a panel, a label, a button
// with a caption, a switch pair. Every helper returns the made object's main
// component; positions and sizes are reference units (see RectTransform).
#include <string>

#include "platform/render/RenderTypes.h"

namespace vt {

class GameObject;
class RectTransform;
class UiButton;
class UiImage;
class UiText;

namespace ui_build {

// An object with a RectTransform under parent (stretched over it by default).
RectTransform* Node(const std::string& name, GameObject* parent);
// A rounded dark panel with a glowing edge.
UiImage* Panel(const std::string& name, GameObject* parent, Color glow);
UiText* Label(const std::string& name, GameObject* parent, const std::string& text, float size,
              Color color, TextAlign align = TextAlign::Center);
// A rounded button filled with `fill`, its caption in dark or light text.
UiButton* Button(const std::string& name, GameObject* parent, const std::string& caption, Color fill,
                 Vec2 anchor, Vec2 position, Vec2 size);
RectTransform* RectOf(GameObject* obj);

}  // namespace ui_build
}  // namespace vt
