/*
 * Creates the objects the in-game panels are made of and returns the component or object the
 * caller goes on to set up. Label, Button and Icon all start from Place, so an object has its
 * RectTransform before it gets its graphic, and Circle is Icon with a fixed shape. Box works
 * differently: it adds an image to an object that already exists.
 */
#include "app/scenes/HudParts.h"

#include "core/StringDictionary.h"
#include "platform/engine/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"

namespace vt::hud_parts {

GameObject* Place(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->AddComponent<RectTransform>()->Place(anchor, position, size);
  return obj;
}

GameObject* Full(const std::string& name, GameObject* parent) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->AddComponent<RectTransform>()->Stretch();
  return obj;
}

UiImage* Box(GameObject* obj, Color fill, Color glow, float radius) {
  auto* img = obj->AddComponent<UiImage>();
  img->color = fill;
  img->cornerRadius = radius;
  // The glow colour's alpha decides both effects: at 0 neither glow nor outline is drawn, at any
  // other value both come in full.
  img->glow = glow.a ? 10 : 0;
  img->glowColor = glow;
  img->outline = glow.a ? 2 : 0;
  img->raycastTarget = true;  // panels keep taps off the play behind them
  return img;
}

UiText* Label(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
              const std::string& text, float fontSize, Color color, bool bold) {
  GameObject* obj = Place(name, parent, anchor, position, size);
  auto* label = obj->AddComponent<UiText>(text);
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  return label;
}

UiButton* Button(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                 const std::string& caption, Color fill, Color captionColor) {
  GameObject* obj = Place(name, parent, anchor, position, size);
  auto* img = obj->AddComponent<UiImage>();
  img->color = fill;
  // Half the height turns the short ends into half circles: a button of 180x56 gets a radius of
  // 28.
  img->cornerRadius = size.y / 2;
  img->raycastTarget = true;
  auto* button = obj->AddComponent<UiButton>();
  button->targetGraphic = img;
  UiText* label = Label("Caption", obj, kCenter, {0, 0}, size, caption, 24, captionColor);
  label->bestFit = true;
  label->wrap = false;
  return button;
}

std::string Text(std::string_view key) { return StringDictionary::Get(key); }

UiImage* Circle(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, float size, Color color) {
  return Icon(name, parent, anchor, position, size, color, ImageShape::Circle);
}

UiImage* Icon(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, float size, Color color,
              ImageShape shape) {
  GameObject* obj = Place(name, parent, anchor, position, {size, size});
  auto* img = obj->AddComponent<UiImage>();
  img->shape = shape;
  img->color = color;
  // Icon glows in its own colour by default; a caller that wants a flat shape sets glow to 0 on
  // the returned image.
  img->glow = 6;
  img->glowColor = color;
  return img;
}

}  // namespace vt::hud_parts
