/*
 * Small factories from which the home screens are put together. Rt and Fill create a child object
 * with a rectangle, Panel, Sprite and Label add something visible to it, and Button makes it
 * clickable. PillButton combines them, and Keyed ties a text to a dictionary key. The returned
 * pointers let callers adjust details afterwards.
 */
#include "app/scenes/HomeWidgets.h"

#include "ui/DictionaryText.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt::home_widgets {

RectTransform* Rt(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* obj = GameObject::Create(name, parent);
  auto* rt = obj->AddComponent<RectTransform>();
  rt->Place(anchor, position, size);
  return rt;
}

RectTransform* Fill(const char* name, GameObject* parent, float left, float top, float right, float bottom) {
  GameObject* obj = GameObject::Create(name, parent);
  auto* rt = obj->AddComponent<RectTransform>();
  rt->Stretch(left, top, right, bottom);
  return rt;
}

UiImage* Panel(GameObject* obj, Color color, float radius, float glow, Color glowColor) {
  auto* img = obj->AddComponent<UiImage>();
  img->color = color;
  img->cornerRadius = radius;
  img->glow = glow;
  // Without a glow the colour argument is ignored and the image keeps its own default.
  if (glow > 0) img->glowColor = glowColor;
  return img;
}

UiImage* Sprite(GameObject* obj, const std::string& sprite, Color tint) {
  auto* img = obj->AddComponent<UiImage>(SpriteRef{sprite});
  img->color = tint;
  return img;
}

UiText* Label(GameObject* obj, const std::string& text, float size, Color color, TextAlign align, bool bold) {
  auto* t = obj->AddComponent<UiText>(text);
  t->fontSize = size;
  t->color = color;
  t->align = align;
  t->bold = bold;
  // One line that shrinks to its rectangle is the default; callers with longer messages turn wrap
  // on again.
  t->wrap = false;
  t->bestFit = true;
  return t;
}

UiButton* Button(GameObject* obj, std::function<void()> onClick) {
  // A button needs an image to be hit by the pointer, so a fully transparent one is added if none
  // exists. Add a visible image before calling this.
  if (!obj->GetComponent<UiImage>()) {
    auto* hit = obj->AddComponent<UiImage>();
    hit->color = {0, 0, 0, 0};
  }
  auto* b = obj->AddComponent<UiButton>();
  b->onClick.AddListener(std::move(onClick));
  return b;
}

UiButton* PillButton(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                     const std::string& caption, Color fill, Color glow, std::function<void()> onClick,
                     float fontSize) {
  RectTransform* rt = Rt(name, parent, anchor, position, size);
  // Half the height as corner radius gives round ends: a height of 52 gives 26.
  UiImage* img = Panel(rt->gameObject(), fill, size.y * 0.5f, 10, glow);
  img->outline = 2;
  UiButton* b = Button(rt->gameObject(), std::move(onClick));
  RectTransform* text = Fill("Caption", rt->gameObject());
  Label(text->gameObject(), caption, fontSize, {255, 255, 255, 255}, TextAlign::Center, true);
  return b;
}

UiText* Keyed(UiText* text, const char* key, const std::string& prefix) { return TranslateText(text, key, prefix); }

UiButton* Keyed(UiButton* button, const char* key, const std::string& prefix) {
  // A null button or one without a "Caption" child is passed through unchanged, so calls can be
  // chained.
  if (GameObject* caption = button ? button->gameObject()->FindChild("Caption") : nullptr)
    Keyed(caption->GetComponent<UiText>(), key, prefix);
  return button;
}

}  // namespace vt::home_widgets
