#include "ui/UiBuild.h"

#include "platform/engine/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiButton.h"
#include "ui/UiStyle.h"
#include "ui/UiWidgets.h"

namespace vt::ui_build {

RectTransform* RectOf(GameObject* obj) {
  auto* rt = obj->GetComponent<RectTransform>();
  return rt ? rt : obj->AddComponent<RectTransform>();
}

RectTransform* Node(const std::string& name, GameObject* parent) {
  GameObject* obj = GameObject::Create(name, parent);
  auto* rt = obj->AddComponent<RectTransform>();
  rt->Stretch();
  return rt;
}

UiImage* Panel(const std::string& name, GameObject* parent, Color glow) {
  RectTransform* rt = Node(name, parent);
  auto* img = rt->gameObject()->AddComponent<UiImage>();
  img->color = ui_style::kPanel;
  img->cornerRadius = ui_style::kRadius;
  img->glow = 14;
  img->glowColor = glow;
  img->outline = 1.5f;
  img->raycastTarget = true;
  return img;
}

UiText* Label(const std::string& name, GameObject* parent, const std::string& text, float size, Color color,
              TextAlign align) {
  RectTransform* rt = Node(name, parent);
  auto* label = rt->gameObject()->AddComponent<UiText>(text);
  label->fontSize = size;
  label->color = color;
  label->align = align;
  return label;
}

UiButton* Button(const std::string& name, GameObject* parent, const std::string& caption, Color fill, Vec2 anchor,
                 Vec2 position, Vec2 size) {
  RectTransform* rt = Node(name, parent);
  rt->Place(anchor, position, size);
  GameObject* obj = rt->gameObject();
  auto* img = obj->AddComponent<UiImage>();
  img->color = fill;
  img->cornerRadius = size.y * 0.5f;
  img->glow = 10;
  img->glowColor = fill;
  img->raycastTarget = true;
  auto* button = obj->AddComponent<UiButton>();
  button->targetGraphic = img;
  const bool light = fill.r + fill.g + fill.b > 450;
  UiText* text = Label("Text", obj, caption, size.y * 0.42f, light ? Color{12, 8, 30, 255} : ui_style::kText);
  text->bold = true;
  // One line that shrinks to fit: a longer word in another language stays on the button.
  text->wrap = false;
  text->bestFit = true;
  text->minFontSize = 9;
  return button;
}

}  // namespace vt::ui_build
