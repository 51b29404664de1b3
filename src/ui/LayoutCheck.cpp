/*
 * Turns a laid-out canvas into a flat list of controls and tests that list. CheckLayout runs the
 * layout first, because the rects read afterwards come from it. Collect then walks the tree and
 * keeps each control with the part of its rect that shows. Window edges and text fit are tested
 * per control, overlap per pair, and each finding becomes one line of text.
 */
#include "ui/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiElement.h"
#include "ui/UiRoot.h"
#include "ui/UiScrollView.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

// A pixel of slack: rounding of the layout, and borders that touch.
constexpr float kSlack = 1.0f;

struct Control {
  GameObject* obj;
  Rect rect;  // the shown part
};

// One qualifying component is enough. Disabled components are passed over, and so is text that is
// empty or has an alpha of 0.01 or less, since the player sees nothing of it.
bool IsControl(const GameObject& obj) {
  for (const auto& c : obj.components()) {
    if (!c->enabled()) continue;
    if (auto* s = dynamic_cast<UiSelectable*>(c.get()); s && s->CanFocus()) return true;
    if (auto* t = dynamic_cast<UiText*>(c.get()); t && !t->text.empty() && t->alpha > 0.01f) return true;
  }
  return false;
}

// The rect as the scroll views above it show it; false when none of it shows.
bool ShownRect(const GameObject& obj, const GameObject* root, Rect& shown) {
  // The RectTransform is used without a null test, so the caller must have made sure there is one,
  // as Collect does.
  shown = obj.GetComponent<RectTransform>()->rect;
  // Nested scroll views clip in turn. A row 100 high at y 380, in a view covering y 0 to 400, is
  // left with a height of 20; a remainder of 1 or less counts as not shown.
  for (const GameObject* o = obj.parent(); o && o != root; o = o->parent()) {
    if (!o->GetComponent<UiScrollView>()) continue;
    const auto* view = o->GetComponent<RectTransform>();
    if (view && !ClipRect(shown, view->rect, shown)) return false;
  }
  return shown.w > kSlack && shown.h > kSlack;
}

void Collect(GameObject& obj, const GameObject* root, std::vector<Control>& out) {
  if (!obj.activeInHierarchy()) return;
  // Returning here drops the whole subtree, so nothing inside a faded-out group is collected.
  if (auto* group = obj.GetComponent<UiCanvasGroup>(); group && group->alpha <= 0.01f) return;
  if (obj.GetComponent<RectTransform>() && IsControl(obj)) {
    Rect shown;
    if (ShownRect(obj, root, shown)) out.push_back({&obj, shown});
  }
  // Children are visited even when the object itself is no control or is scrolled out of view.
  for (std::size_t i = 0; i < obj.childCount(); ++i) Collect(*obj.GetChild(i), root, out);
}

bool Holds(const GameObject* outer, const GameObject* inner) {
  // The walk starts at inner itself, so an object also holds itself.
  for (const GameObject* o = inner; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

// Two looks of one thing drawn in the same place (a lit star over an unlit one).
bool Layered(const Rect& a, const Rect& b) {
  // All four values must agree within the slack: x 10 and x 10.5 with equal sizes are layered,
  // while a shift of 2 is left to the overlap test.
  return std::abs(a.x - b.x) <= kSlack && std::abs(a.y - b.y) <= kSlack && std::abs(a.w - b.w) <= kSlack &&
         std::abs(a.h - b.h) <= kSlack;
}

std::string Describe(const Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.w, r.h);
  return buf;
}

}  // namespace

std::string UiPath(const GameObject& obj, const GameObject* root) {
  std::string path = obj.name;
  // Names are put in front while climbing, and the walk stops before root, whose own name stays
  // out of the path.
  for (const GameObject* o = obj.parent(); o && o != root; o = o->parent()) path = o->name + "/" + path;
  return path;
}

// The text on the object when it does not fit its rect, described; empty otherwise.
std::string Overflow(const GameObject& obj, Renderer& renderer) {
  auto* text = obj.GetComponent<UiText>();
  const auto* rt = obj.GetComponent<RectTransform>();
  if (!text || !text->enabled() || text->text.empty() || text->alpha <= 0.01f || !rt) return {};
  const UiText::Extent e = text->Measure(renderer, rt->rect, rt->scale.y);
  // Width and height must both fit. In a rect 100 wide, a text of 101 passes and one of 102 is
  // reported.
  if (e.width <= rt->rect.w + kSlack && e.height <= rt->rect.h + kSlack) return {};
  char buf[96];
  std::snprintf(buf, sizeof buf, " needs %.0fx%.0f at %.0fpx", e.width, e.height, e.size);
  return "text \"" + text->text + "\"" + buf;
}

std::vector<std::string> CheckLayout(UiRoot& root, Vec2 screen, Renderer* measure) {
  root.Layout(screen);
  std::vector<Control> controls;
  // Without a focus scope the list stays empty, and so does the result.
  if (GameObject* scope = root.FocusScope()) Collect(*scope, root.gameObject(), controls);
  std::vector<std::string> problems;
  const GameObject* canvas = root.gameObject();
  for (const Control& c : controls) {
    const Rect& r = c.rect;
    if (r.x < -kSlack || r.y < -kSlack || r.x + r.w > screen.x + kSlack || r.y + r.h > screen.y + kSlack)
      problems.push_back(UiPath(*c.obj, canvas) + " " + Describe(r) + " leaves the window");
    if (!measure) continue;
    // The message gives the full rect, not the shown part, because the text is measured against
    // the full one.
    if (const std::string overflow = Overflow(*c.obj, *measure); !overflow.empty())
      problems.push_back(UiPath(*c.obj, canvas) + " " + Describe(c.obj->GetComponent<RectTransform>()->rect) + ": " +
                         overflow);
  }
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Control& a = controls[i];
      const Control& b = controls[j];
      if (Holds(a.obj, b.obj) || Holds(b.obj, a.obj) || Layered(a.rect, b.rect)) continue;
      Rect both;
      // A shared strip no more than 1 pixel wide or high counts as touching borders, not as an
      // overlap.
      if (!ClipRect(a.rect, b.rect, both) || both.w <= kSlack || both.h <= kSlack) continue;
      problems.push_back(UiPath(*a.obj, canvas) + " " + Describe(a.rect) + " overlaps " + UiPath(*b.obj, canvas) +
                         " " + Describe(b.rect));
    }
  return problems;
}

}  // namespace vt
