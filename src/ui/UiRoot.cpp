/*
 * Runs one UI canvas: lays out its object tree, draws it, and routes pointer, wheel and key input
 * to the widgets in it. Update lays out first, because hit tests, focus moves and scrolling into
 * view read the rects the layout leaves in the RectTransforms. Enabled canvases share one registry
 * and settle by sortOrder who draws on top and who answers input. Callbacks may destroy objects,
 * so focus, press and hover keep a life handle beside the raw pointer and check it before use.
 * Tree walks go depth first in child order, so a later sibling draws over an earlier one and wins
 * the hit.
 */
#include "ui/UiRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "ui/RectTransform.h"
#include "ui/UiFocusNav.h"
#include "ui/UiScrollView.h"
#include "ui/UiTextInput.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

// Canvases in the order they were enabled: OnEnable appends and OnDisable erases, so code that
// needs drawing order goes through ActiveRoots.
std::vector<UiRoot*>& Registry() {
  static std::vector<UiRoot*> roots;
  return roots;
}

// Goes from a role to the component that implements it by dynamic_cast. A null role, or one that
// is no component, gives null.
template <typename Role>
GameObject* ObjectOf(Role* r) {
  auto* c = dynamic_cast<Component*>(r);
  return c ? c->gameObject() : nullptr;
}

// The first enabled component with the role, in component order. Disabled ones are passed over, so
// switching a component off also withdraws its role.
template <typename Role>
Role* RoleOn(const GameObject& obj) {
  for (const auto& c : obj.components())
    if (c->enabled())
      if (auto* r = dynamic_cast<Role*>(c.get())) return r;
  return nullptr;
}

// Parents are placed before their children, since a child's rect is worked out from its parent's
// finished one. An inactive child is skipped with its subtree and keeps its old rects. An object
// without a RectTransform passes its parent's rect and scale straight through.
void LayoutChildren(GameObject& obj, const Rect& rect, Vec2 scale, bool mirrored) {
  // A strip that scrolls sideways keeps its order, so its drag still moves it the way it goes.
  if (const auto* view = obj.GetComponent<UiScrollView>(); view && view->horizontal) mirrored = false;
  for (std::size_t i = 0; i < obj.childCount(); ++i) {
    GameObject* child = obj.GetChild(i);
    if (!child->activeSelf()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) {
      rt->Layout(rect, scale);
      // Reflects the child about its parent's middle. With a parent at x 100, width 400, and a
      // child at x 120, width 50, this gives 200 + 400 - 120 - 50 = 430: the gap of 20 on the left
      // is now on the right. It must come before the recursion, so the grandchildren are laid out
      // in the reflected rect.
      if (mirrored) rt->rect.x = 2 * rect.x + rect.w - rt->rect.x - rt->rect.w;
      LayoutChildren(*child, rt->rect, rt->scale, mirrored);
    } else {
      LayoutChildren(*child, rect, scale, mirrored);
    }
  }
}

// The context is taken by value, so a group's alpha and a view's clip reach the subtree but not
// the siblings. Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
void DrawObject(GameObject& obj, UiDrawContext ctx) {
  if (!obj.activeInHierarchy()) return;
  if (auto* group = obj.GetComponent<UiCanvasGroup>()) ctx.alpha *= group->alpha;
  // About one step of an 8-bit alpha; below it the subtree would not be seen, so it is not walked.
  if (ctx.alpha <= 0.004f) return;
  auto* rt = obj.GetComponent<RectTransform>();
  if (rt) {
    for (const auto& c : obj.components())
      if (c->enabled())
        if (auto* g = dynamic_cast<UiGraphic*>(c.get())) g->Draw(ctx, *rt);
    // The clip narrows after the object's own graphics are drawn, so a scroll view's background
    // keeps the outer clip while its children get the overlap of both. With no overlap the
    // children are skipped.
    if (obj.GetComponent<UiScrollView>()) {
      Rect clip;
      if (!ClipRect(rt->rect, ctx.clip, clip)) return;
      ctx.clip = clip;
    }
  }
  for (std::size_t i = 0; i < obj.childCount(); ++i) DrawObject(*obj.GetChild(i), ctx);
}

bool Hittable(const GameObject& obj) {
  for (const auto& c : obj.components()) {
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->raycastTarget) return true;
    if (dynamic_cast<UiPointerHandler*>(c.get())) return true;
  }
  return false;
}

// Each match overwrites the last, so the object drawn latest wins. A group that is not
// interactable drops out with its subtree, and the pointer goes through to what lies beneath. A
// child may be hit outside its parent's rect unless a scroll view clips it.
void HitObject(GameObject& obj, Vec2 p, Rect clip, GameObject*& hit) {
  if (!obj.activeInHierarchy()) return;
  if (auto* group = obj.GetComponent<UiCanvasGroup>(); group && !group->interactable) return;
  if (auto* rt = obj.GetComponent<RectTransform>()) {
    const bool inClip = p.x >= clip.x && p.x < clip.x + clip.w && p.y >= clip.y && p.y < clip.y + clip.h;
    if (inClip && rt->Contains(p) && Hittable(obj)) hit = &obj;
    if (obj.GetComponent<UiScrollView>() && !ClipRect(rt->rect, clip, clip)) return;
  }
  for (std::size_t i = 0; i < obj.childCount(); ++i) HitObject(*obj.GetChild(i), p, clip, hit);
}

// Whether a scroll view above the object hides it: it lies wholly outside a
// viewport that cannot be scrolled to bring it in.
bool HiddenByClip(const GameObject& obj, const GameObject* root) {
  const auto* own = obj.GetComponent<RectTransform>();
  if (!own) return false;
  for (const GameObject* o = obj.parent(); o && o != root; o = o->parent()) {
    const auto* view = o->GetComponent<UiScrollView>();
    const auto* rt = o->GetComponent<RectTransform>();
    // A view that scrolls on either axis does not count as hiding, since ScrollIntoView can bring
    // the object in once it gets the focus.
    if (!view || !rt || view->horizontal || view->vertical) continue;
    Rect inside;
    if (!ClipRect(own->rect, rt->rect, inside)) return true;
  }
  return false;
}

// Tree order here becomes the Tab order. Inactive objects and groups that are not interactable are
// left out by the same tests as in HitObject, so the keys do not reach into a part closed to the
// pointer.
void CollectSelectables(GameObject& obj, const GameObject* root, std::vector<UiSelectable*>& out) {
  if (!obj.activeInHierarchy()) return;
  if (auto* group = obj.GetComponent<UiCanvasGroup>(); group && !group->interactable) return;
  for (const auto& c : obj.components())
    if (auto* s = dynamic_cast<UiSelectable*>(c.get()); s && s->CanFocus() && s->Navigable() && !HiddenByClip(obj, root))
      out.push_back(s);
  for (std::size_t i = 0; i < obj.childCount(); ++i) CollectSelectables(*obj.GetChild(i), root, out);
}

// The last dialog in drawing order wins, so one opened over another, or nested in it, is the one
// that answers.
void FindDialog(GameObject& obj, UiDialogKeys*& top) {
  if (!obj.activeInHierarchy()) return;
  if (auto* d = RoleOn<UiDialogKeys>(obj)) top = d;
  for (std::size_t i = 0; i < obj.childCount(); ++i) FindDialog(*obj.GetChild(i), top);
}

// A popup's dim: a graphic that stops the pointer over the whole screen.
bool CoversScreen(const GameObject& obj, const Rect& screen) {
  const auto* rt = obj.GetComponent<RectTransform>();
  if (!rt) return false;
  const Rect& r = rt->rect;
  // One pixel of slack on each side absorbs rounding: on a screen 1920 wide, a dim from 0.5 to
  // 1919.5 still covers it.
  if (r.x > screen.x + 1 || r.y > screen.y + 1 || r.x + r.w < screen.x + screen.w - 1 ||
      r.y + r.h < screen.y + screen.h - 1)
    return false;
  for (const auto& c : obj.components())
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && c->enabled() && g->raycastTarget) return true;
  return false;
}

// The canvas itself is left out, so without a popup the caller's starting value stands. A dialog
// nested in its dim is visited after it and becomes the narrower scope.
void FindScope(GameObject& obj, const GameObject* canvas, const Rect& screen, GameObject*& top) {
  if (!obj.activeInHierarchy()) return;
  if (&obj != canvas && (RoleOn<UiDialogKeys>(obj) || CoversScreen(obj, screen))) top = &obj;
  for (std::size_t i = 0; i < obj.childCount(); ++i) FindScope(*obj.GetChild(i), canvas, screen, top);
}

// The result points into the RectTransform and changes with the next layout; RouteNavigation
// copies the rect where it needs the old place.
const Rect* RectOfRole(UiSelectable* s) {
  GameObject* o = ObjectOf(s);
  const auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
  return rt ? &rt->rect : nullptr;
}

// Scrolls every scroll view above the object so that it shows whole (as far
// as the view goes).
void ScrollIntoView(GameObject* obj) {
  const auto* own = obj ? obj->GetComponent<RectTransform>() : nullptr;
  if (!own) return;
  for (GameObject* o = obj->parent(); o; o = o->parent()) {
    auto* view = o->GetComponent<UiScrollView>();
    const auto* rt = o->GetComponent<RectTransform>();
    if (!view || !rt || !view->content) continue;
    const Rect& v = rt->rect;
    const Rect& r = own->rect;
    Vec2 move{};
    if (view->vertical && rt->scale.y > 0) {
      // Rects are in screen pixels and offsets in unscaled units, hence the division. A view at y
      // 100, height 200, and a row at y 280, height 50, overshoot by 30, which at scale 2 is a
      // move of 15. The min matters for a row taller than the view: it stops once the row's top
      // meets the view's top, instead of running on to its bottom.
      if (r.y < v.y) move.y = (r.y - v.y) / rt->scale.y;
      else if (r.y + r.h > v.y + v.h) move.y = std::min(r.y - v.y, r.y + r.h - v.y - v.h) / rt->scale.y;
    }
    if (view->horizontal && rt->scale.x > 0) {
      if (r.x < v.x) move.x = (r.x - v.x) / rt->scale.x;
      else if (r.x + r.w > v.x + v.w) move.x = std::min(r.x - v.x, r.x + r.w - v.x - v.w) / rt->scale.x;
    }
    if (move.x != 0 || move.y != 0) {
      view->StopMovement();
      view->SetOffset(view->offset() + move);
    }
  }
}

// The handlers from the object up to the canvas, nearest first.
std::vector<UiPointerHandler*> HandlerChain(GameObject* from, const GameObject* root) {
  // A null start gives an empty chain. Several handlers on one object go in by component order,
  // and the canvas's own handlers come last.
  std::vector<UiPointerHandler*> chain;
  for (GameObject* o = from; o; o = o->parent()) {
    for (const auto& c : o->components())
      if (c->enabled())
        if (auto* h = dynamic_cast<UiPointerHandler*>(c.get())) chain.push_back(h);
    if (o == root) break;
  }
  return chain;
}

}  // namespace

std::vector<UiRoot*> UiRoot::ActiveRoots() {
  // Sorts a copy, leaving the registry in enable order. The sort is stable, so of two canvases
  // with the same sortOrder the one enabled later comes last and draws on top.
  std::vector<UiRoot*> roots = Registry();
  std::stable_sort(roots.begin(), roots.end(), [](UiRoot* a, UiRoot* b) { return a->sortOrder < b->sortOrder; });
  return roots;
}

void UiRoot::DrawAll(Renderer& renderer) {
  for (UiRoot* root : ActiveRoots()) root->Draw(renderer);
}

bool UiRoot::RouteScroll(Vec2 at, Vec2 delta) {
  auto roots = ActiveRoots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    GameObject* hit = (*it)->HitTest(at);
    if (!hit) continue;
    for (UiPointerHandler* h : HandlerChain(hit, (*it)->gameObject()))
      if (h->OnScroll(delta)) return true;
    // The topmost canvas under the wheel ends the search even if none of its handlers took the
    // scroll, so a list beneath a popup does not move.
    return false;
  }
  return false;
}

// Pixels per reference unit. Expand takes the smaller ratio so the whole reference area fits:
// 1920x1080 on a 960x1080 screen gives min(0.5, 1) = 0.5. A reference size that is not positive
// gives 1.
float UiRoot::ScaleFactor(Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (scaleMode == ScaleMode::Expand)
    return std::min(std::max(1.0f, screen.x) / referenceResolution.x, std::max(1.0f, screen.y) / referenceResolution.y);
  // Blends the two ratios as logarithms, so halving and doubling weigh the same. For ratios 0.5
  // and 1 with a match of 0.5, the logs -1 and 0 blend to -0.5, a scale of about 0.71. The screen
  // is taken as at least one pixel, which keeps log2 away from zero.
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float lw = std::log2(std::max(1.0f, screen.x) / referenceResolution.x);
  const float lh = std::log2(std::max(1.0f, screen.y) / referenceResolution.y);
  return std::exp2(lw * (1 - m) + lh * m);
}

void UiRoot::Layout(Vec2 screenSize) {
  // Kept because hit tests, the focus scope and the focus ring need the size this layout was made
  // for.
  screen_ = screenSize;
  const float s = ScaleFactor(screenSize);
  Rect rect{0, 0, screenSize.x, screenSize.y};
  Vec2 scale{s, s};
  if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
    // The canvas itself covers the screen, whatever its own anchors say.
    const Vec3 local = transform().localScale();
    rt->rect = rect;
    rt->scale = {s * local.x, s * local.y};
    scale = rt->scale;
  }
  LayoutChildren(*gameObject(), rect, scale, mirrored);
}

// Lays out again, as objects may have moved or changed since Update. The ring goes last so that
// nothing on this canvas covers it.
void UiRoot::Draw(Renderer& renderer) {
  Layout(renderer.OutputSize());
  UiDrawContext ctx{renderer, 1, Rect{0, 0, screen_.x, screen_.y}, sprites, Time::unscaledTime(), mirrored};
  DrawObject(*gameObject(), ctx);
  DrawFocusRing(renderer);
}

GameObject* UiRoot::HitTest(Vec2 p) const {
  GameObject* hit = nullptr;
  HitObject(*gameObject(), p, Rect{0, 0, screen_.x, screen_.y}, hit);
  return hit;
}

// The widget may have died since it was focused, so read the focus through here and not from
// focused_.
UiSelectable* UiRoot::focused() const { return focusLife_.IsAlive() ? focused_ : nullptr; }

// The old widget is blurred before the new one is recorded, and the new one is recorded before its
// OnFocus, so focused() already returns it inside that call. Setting the same widget again calls
// nothing.
void UiRoot::SetFocus(UiSelectable* s) {
  UiSelectable* old = focused();
  if (old == s) return;
  if (old) {
    old->focused = false;
    old->OnBlur();
  }
  focused_ = s;
  focusLife_ = {};
  if (s) {
    if (GameObject* o = ObjectOf(s)) focusLife_ = o->handle();
    s->focused = true;
    s->OnFocus();
    // A field focused after this frame's keys were routed (a popup opening)
    // is drawn focused this frame: the platform's text input must be on
    // before its next events are read, or the first letters typed are lost.
    if (dynamic_cast<UiTextInput*>(s)) Input::WantTextInput();
  }
}

UiDialogKeys* UiRoot::TopDialog() const {
  UiDialogKeys* top = nullptr;
  FindDialog(*gameObject(), top);
  return top;
}

// The topmost dialog or screen-covering object, or the canvas itself when there is none. It bounds
// what the keys can reach, so Tab cannot wander to widgets under a popup.
GameObject* UiRoot::FocusScope() const {
  GameObject* top = gameObject();
  FindScope(*gameObject(), gameObject(), Rect{0, 0, screen_.x, screen_.y}, top);
  return top;
}

std::vector<UiSelectable*> UiRoot::NavigableWidgets() const {
  std::vector<UiSelectable*> all;
  if (GameObject* scope = FocusScope()) CollectSelectables(*scope, gameObject(), all);
  return all;
}

// Focus given by the keys shows the ring and scrolls its widget into view; a pointer press uses
// SetFocus alone and hides the ring.
void UiRoot::KeyFocus(UiSelectable* s) {
  SetFocus(s);
  showFocus_ = s != nullptr;
  if (s) ScrollIntoView(ObjectOf(s));
}

// Goes round at both ends: of A, B, C, Tab on C leads to A and Shift+Tab on A leads to C. A focus
// outside the current scope counts as none, so the walk enters at the first widget, or at the last
// going backwards.
void UiRoot::FocusNext(bool backwards) {
  const std::vector<UiSelectable*> all = NavigableWidgets();
  if (all.empty()) return;
  auto it = std::find(all.begin(), all.end(), focused());
  if (it == all.end()) {
    KeyFocus(backwards ? all.back() : all.front());
  } else if (backwards) {
    KeyFocus(it == all.begin() ? all.back() : *std::prev(it));
  } else {
    KeyFocus(std::next(it) == all.end() ? all.front() : *std::next(it));
  }
}

// Unlike FocusNext this does not go round: it returns false when nothing lies that way. Without a
// usable focus, the first arrow press lands on the first widget whatever its direction.
bool UiRoot::MoveFocus(int dx, int dy) {
  const std::vector<UiSelectable*> all = NavigableWidgets();
  UiSelectable* from = focused();
  const Rect* fromRect = from ? RectOfRole(from) : nullptr;
  if (!fromRect || std::find(all.begin(), all.end(), from) == all.end()) {
    if (all.empty()) return false;
    KeyFocus(all.front());
    return true;
  }
  // Both lists are filled together, so the index found among the rects also names the widget. The
  // current one is left out, or it could be picked as its own neighbour.
  std::vector<Rect> rects;
  std::vector<UiSelectable*> others;
  for (UiSelectable* s : all)
    if (const Rect* r = RectOfRole(s); r && s != from) {
      rects.push_back(*r);
      others.push_back(s);
    }
  const int next = NearestInDirection(*fromRect, rects, dx, dy);
  if (next < 0) return false;
  KeyFocus(others[static_cast<std::size_t>(next)]);
  return true;
}

void UiRoot::DrawFocusRing(Renderer& renderer) const {
  const Rect* r = showsFocus() ? RectOfRole(focused()) : nullptr;
  if (!r) return;
  const float s = std::max(1.0f, ScaleFactor(screen_));
  const float pad = 4 * s, thick = 3 * s;
  const Rect ring{r->x - pad, r->y - pad, r->w + 2 * pad, r->h + 2 * pad};
  const double t = Time::unscaledTime();
  // Swings between 190 and 255, so it fits the byte, about once every 1.26 seconds. Unscaled time
  // keeps it going while game time stands still.
  const auto pulse = static_cast<std::uint8_t>(190 + 65 * (0.5 + 0.5 * std::sin(t * 5.0)));
  const Color white{255, 255, 255, pulse}, glow{255, 60, 200, 110};
  // The ring follows the widget's own outline: its image's rounded corners,
  // or a circle's.
  float corner = 0;
  if (GameObject* o = ObjectOf(focused()))
    if (auto* image = o->GetComponent<UiImage>())
      corner = image->shape == ImageShape::Circle ? std::min(r->w, r->h) * 0.5f
                                                  : std::min(image->cornerRadius * s, std::min(r->w, r->h) * 0.5f);
  // Draws straight sides between the corners, then the corners as short lines. The radius is cut
  // to half the shorter side; when it uses up a side's whole length, as on a circle, that side is
  // not drawn.
  auto frame = [&](const Rect& f, float radius, float w, Color c) {
    radius = std::min(radius, std::min(f.w, f.h) * 0.5f);
    const float x0 = f.x + radius, x1 = f.x + f.w - radius, y0 = f.y + radius, y1 = f.y + f.h - radius;
    if (x1 > x0) {
      renderer.DrawLine({x0, f.y}, {x1, f.y}, w, c);
      renderer.DrawLine({x1, f.y + f.h}, {x0, f.y + f.h}, w, c);
    }
    if (y1 > y0) {
      renderer.DrawLine({f.x + f.w, y0}, {f.x + f.w, y1}, w, c);
      renderer.DrawLine({f.x, y1}, {f.x, y0}, w, c);
    }
    if (radius <= 0.5f) return;
    constexpr int kSteps = 6;
    constexpr float kQuarter = 1.5707963f;
    // Clockwise from the top right, to match the angles below: y grows downwards, so quarter 0
    // runs from -90 degrees (up) to 0 (right), quarter 1 from there to 90 (down).
    const Vec2 centres[] = {{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int q = 0; q < 4; ++q)
      for (int i = 0; i < kSteps; ++i) {
        const float a0 = (static_cast<float>(q) - 1 + static_cast<float>(i) / kSteps) * kQuarter;
        const float a1 = (static_cast<float>(q) - 1 + static_cast<float>(i + 1) / kSteps) * kQuarter;
        renderer.DrawLine({centres[q].x + radius * std::cos(a0), centres[q].y + radius * std::sin(a0)},
                          {centres[q].x + radius * std::cos(a1), centres[q].y + radius * std::sin(a1)}, w, c);
      }
  };
  // The glow goes under the white ring. Each radius grows by as much as its rect does, which keeps
  // the curves parallel: at scale 1 a corner of 10 gives 14 for the ring and 17 for the glow.
  frame({ring.x - thick, ring.y - thick, ring.w + 2 * thick, ring.h + 2 * thick}, corner + pad + thick, thick * 2,
        glow);
  frame(ring, corner + pad, thick, white);
}

// A canvas with keyboard navigation off still takes the keys while a popup on it narrows the
// scope.
bool UiRoot::TakesNavigation() const {
  if (!keyboardNavigation && FocusScope() == gameObject()) return false;
  return !NavigableWidgets().empty();
}

// A popup that opened takes the focus while the keys drive it; the widget
// focused under it gets the focus back when it closes.
void UiRoot::FollowScope() {
  GameObject* scope = FocusScope();
  GameObject* was = scopeLife_.IsAlive() ? scope_ : nullptr;
  if (scope == was) return;
  if (was) remembered_[was] = {scopeLife_, focused(), focusLife_};
  // The map is keyed by address, which a new object may get again. Dead scopes are dropped before
  // the lookup, so a new popup cannot inherit the focus of an old one.
  std::erase_if(remembered_, [](const auto& e) { return !e.second.scopeLife.IsAlive(); });
  scope_ = scope;
  scopeLife_ = scope ? scope->handle() : ObjectHandle{};
  // While the pointer is in use the scope is still tracked, but the focus is left alone.
  if (!showFocus_) return;
  UiSelectable* restore = nullptr;
  if (auto it = remembered_.find(scope); it != remembered_.end() && it->second.focusLife.IsAlive())
    restore = it->second.focus;
  const std::vector<UiSelectable*> all = NavigableWidgets();
  // The remembered widget may since have been disabled or hidden; then the first one in the scope
  // takes its place.
  if (!restore || std::find(all.begin(), all.end(), restore) == all.end())
    restore = all.empty() ? nullptr : all.front();
  // SetFocus and not KeyFocus: for a popup with nothing to focus, KeyFocus(nullptr) would turn
  // showFocus_ off, and the focus below would not come back when it closes.
  SetFocus(restore);
  if (restore) ScrollIntoView(ObjectOf(restore));
}

void UiRoot::RouteNavigation() {
  FollowScope();
  // A focused widget the keys no longer stop at hands the focus to the
  // nearest one that they do (a strip of tabs whose current one moved).
  // Measured from where the focus was drawn last, as the widget may have moved.
  if (UiSelectable* f = focused(); f && showFocus_ && !f->Navigable()) {
    const std::vector<UiSelectable*> all = NavigableWidgets();
    std::vector<Rect> rects;
    // A widget without a rect gets an empty one, so the indexes still match those of the widget
    // list.
    for (UiSelectable* s : all) rects.push_back(RectOfRole(s) ? *RectOfRole(s) : Rect{});
    const int near = NearestTo(focusRect_, rects);
    KeyFocus(near >= 0 ? all[static_cast<std::size_t>(near)] : nullptr);
  }
  // Saved while the widget can still be measured, for the hand-over above in a later frame.
  if (const Rect* r = focused() ? RectOfRole(focused()) : nullptr) focusRect_ = *r;
  const bool tab = Input::GetKeyDown(Key::Tab);
  int dx = 0, dy = 0;
  if (Input::GetKeyDown(Key::Left)) dx = -1;
  else if (Input::GetKeyDown(Key::Right)) dx = 1;
  else if (Input::GetKeyDown(Key::Up)) dy = -1;
  else if (Input::GetKeyDown(Key::Down)) dy = 1;
  if (!tab && dx == 0 && dy == 0) return;
  // Only the topmost canvas that has something to focus moves its focus.
  for (UiRoot* other : Registry())
    if (other != this && other->sortOrder > sortOrder && other->TakesNavigation()) return;
  if (!TakesNavigation()) return;
  if (tab) {
    FocusNext(Input::GetKey(Key::Shift));
    return;
  }
  // Tab was dealt with before this, so it still moves the focus in a dialog that keeps the arrows
  // for itself.
  if (UiDialogKeys* d = TopDialog(); d && d->OwnsArrowKeys()) return;
  UiSelectable* f = focused();
  // The focused widget has first say; true means it used the key, and the focus stays.
  if (f && showFocus_ && f->OnMoveKey(dx, dy)) return;
  if (!showFocus_ && f) {
    // A field the pointer focused keeps its arrows; others show the ring first.
    if (f->OnMoveKey(dx, dy)) return;
    KeyFocus(f);
    return;
  }
  MoveFocus(dx, dy);
}

void UiRoot::OnEnable() { Registry().push_back(this); }

void UiRoot::OnDisable() {
  std::erase(Registry(), this);
  // A press under way is cancelled, so its target is not left waiting for a release that this
  // canvas will no longer send.
  if (press_.target && press_.targetLife.IsAlive()) press_.target->OnPointerCancel();
  press_ = {};
  SetFocus(nullptr);
  showFocus_ = false;
  hover_ = nullptr;
}

void UiRoot::Update() {
  Layout(Input::screenSize());
  RoutePointer();
  RouteKeys();
  // The wheel goes out once a frame, by the topmost canvas, to whichever is under it.
  const Vec2 wheel = Input::wheelDelta();
  if ((wheel.x != 0 || wheel.y != 0) && ActiveRoots().back() == this) RouteScroll(Input::wheelPosition(), wheel);
}

bool UiRoot::HigherRootHits(Vec2 p) const {
  for (UiRoot* other : Registry())
    if (other != this && other->sortOrder > sortOrder && other->HitTest(p)) return true;
  return false;
}

// An unchanged handler gets no calls, so enter and exit come in pairs; the old one exits before
// the new one enters. A handler that died gets no exit.
void UiRoot::SetHover(UiPointerHandler* h, const PointerEvent& e) {
  UiPointerHandler* old = hoverLife_.IsAlive() ? hover_ : nullptr;
  if (old == h) return;
  if (old) old->OnPointerExit(e);
  hover_ = h;
  hoverLife_ = {};
  if (h) {
    if (GameObject* o = ObjectOf(h)) hoverLife_ = o->handle();
    h->OnPointerEnter(e);
  }
}

// Follows one finger from its press to its release and ignores the others meanwhile. A fingerId
// below zero means no press is held.
void UiRoot::RoutePointer() {
  const auto& fingers = Input::fingers();
  const Finger* f = nullptr;
  if (press_.fingerId >= 0) {
    f = Input::GetFinger(press_.fingerId);
    if (!f) press_ = {};  // the finger vanished without an up
  }
  if (!f) {
    for (const Finger& candidate : fingers)
      if (candidate.down) {
        f = &candidate;
        break;
      }
  }
  if (!f) {
    SetHover(nullptr, {});
    return;
  }
  PointerEvent e{f->id, f->screenPosition, f->screenPosition - press_.last, press_.start};
  if (f->down && press_.fingerId < 0) {
    // Leaves press_ without a finger, so this canvas also ignores the rest of that finger's
    // gesture.
    if (HigherRootHits(f->screenPosition)) return;
    press_ = {};
    press_.fingerId = f->id;
    press_.start = press_.last = f->screenPosition;
    // The event was built from the previous press's points, which mean nothing for a new one.
    e.delta = {};
    e.pressPosition = f->screenPosition;
    GameObject* hit = HitTest(f->screenPosition);
    // A press focuses the text field under it, or nothing (buttons take
    // focus only from Tab, so Enter after a click still answers the dialog).
    UiSelectable* select = nullptr;
    for (GameObject* o = hit; o && !select; o = o == gameObject() ? nullptr : o->parent())
      if (auto* s = RoleOn<UiTextInput>(*o); s && s->CanFocus()) select = s;
    // A field with holdsFocus keeps the focus through presses elsewhere, until another text field
    // is pressed.
    if (auto* field = dynamic_cast<UiTextInput*>(focused()); !select && field && field->holdsFocus && field->CanFocus())
      select = field;
    SetFocus(select);
    showFocus_ = false;
    const auto chain = HandlerChain(hit, gameObject());
    if (!chain.empty()) {
      // The nearest handler gets the press, the nearest drag handler the drag, and they may
      // differ: for a button in a list, the button is the target and the list can still be dragged
      // by it.
      press_.target = chain.front();
      press_.targetLife = ObjectOf(press_.target)->handle();
      for (UiPointerHandler* h : chain)
        if (h->IsDragHandler()) {
          press_.drag = h;
          press_.dragLife = ObjectOf(h)->handle();
          break;
        }
      SetHover(press_.target, e);
      press_.target->OnPointerDown(e);
      // Starts the drag without waiting for the threshold. The life check is needed because
      // OnPointerDown may have destroyed the target.
      if (press_.drag && press_.drag == press_.target && press_.drag->WantsDragAtOnce() &&
          press_.targetLife.IsAlive()) {
        press_.dragging = true;
        press_.drag->OnBeginDrag(e);
      }
    }
    // A quick tap can go down and up within one frame; it falls through so that its release is not
    // lost.
    if (!f->up) return;
  }
  if (press_.fingerId != f->id) return;
  const bool targetAlive = press_.target && press_.targetLife.IsAlive();
  const bool dragAlive = press_.drag && press_.dragLife.IsAlive();
  if (!f->down && (e.delta.x != 0 || e.delta.y != 0)) {
    // Measured from where the press began and not from the last frame, so a slow drag also gets
    // past the threshold.
    if (!press_.dragging && dragAlive && (f->screenPosition - press_.start).Length() > dragThreshold) {
      press_.dragging = true;
      // When the drag belongs to another handler, the pressed one is cancelled and the flag keeps
      // the release from clicking it.
      if (targetAlive && press_.target != press_.drag) {
        press_.target->OnPointerCancel();
        press_.cancelled = true;
      }
      press_.drag->OnBeginDrag(e);
    }
    if (press_.dragging && dragAlive) press_.drag->OnDrag(e);
    // Hover follows the finger over the pressed object only.
    GameObject* over = HitTest(f->screenPosition);
    const auto chain = HandlerChain(over, gameObject());
    const bool onTarget = targetAlive && std::find(chain.begin(), chain.end(), press_.target) != chain.end();
    SetHover(onTarget ? press_.target : nullptr, e);
    press_.last = f->screenPosition;
  }
  // The order is end of drag, up, then click. A click needs the release to be over the target; its
  // life is checked again as OnPointerUp may have destroyed it. A target that is its own drag
  // handler can still be clicked after a drag.
  if (f->up) {
    if (press_.dragging && dragAlive) press_.drag->OnEndDrag(e);
    if (targetAlive) {
      press_.target->OnPointerUp(e);
      GameObject* over = HitTest(f->screenPosition);
      const auto chain = HandlerChain(over, gameObject());
      const bool onTarget = std::find(chain.begin(), chain.end(), press_.target) != chain.end();
      const bool wasDrag = press_.dragging && press_.drag != press_.target;
      if (onTarget && !press_.cancelled && !wasDrag && press_.targetLife.IsAlive())
        press_.target->OnPointerClick(e);
    }
    press_ = {};
    SetHover(nullptr, e);
  }
}

void UiRoot::RouteKeys() {
  UiSelectable* focus = focused();
  if (focus && !focus->CanFocus()) {
    SetFocus(nullptr);
    focus = nullptr;
  }
  if (auto* field = dynamic_cast<UiTextInput*>(focus)) {
    Input::WantTextInput();
    // Text and Backspace presses in the order they were typed, each press
    // counted, however many one frame holds.
    const std::string& typing = Input::typing();
    // For "ab", Backspace, "c" this inserts "ab", deletes the b and inserts "c", leaving "ac". Two
    // presses in a row have no text between them, so nothing is inserted there.
    for (std::size_t at = 0; at < typing.size();) {
      const std::size_t press = typing.find('\b', at);
      if (press != at) field->InsertText(typing.substr(at, press == std::string::npos ? std::string::npos : press - at));
      if (press == std::string::npos) break;
      field->Backspace();
      at = press + 1;
    }
    // A held Backspace repeats, as it does in every text box (the platform
    // reports a key's press once, so the repeat is timed here on real time).
    const double now = Time::unscaledTime();
    // The first press was already handled as a '\b' in the typed text; this branch just sets the
    // time of the first repeat, as deleting here too would remove two characters.
    if (Input::GetKeyDown(Key::Backspace)) {
      backspaceRepeatAt_ = now + kRepeatDelay;
    } else if (Input::GetKey(Key::Backspace) && now >= backspaceRepeatAt_) {
      field->Backspace();
      backspaceRepeatAt_ = now + kRepeatInterval;
    }
    if (Input::GetKeyDown(Key::Left)) field->MoveCaretLeft();
    if (Input::GetKeyDown(Key::Right)) field->MoveCaretRight();
  }
  RouteNavigation();
  // Read again, since navigation may have moved the focus.
  focus = focused();
  // Enter and Escape belong to the topmost canvas that has a dialog up.
  const bool enter = Input::GetKeyDown(Key::Enter);
  const bool escape = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back);
  // Escape is the keys at work too: what it opens (the quit question) shows its focus.
  if (escape) showFocus_ = true;
  if (!enter && !escape) return;
  // Enter goes to the focused widget first and reaches the dialog only if the widget declines it;
  // Escape skips the widget.
  if (enter && focus && focus->OnSubmitKey()) return;
  for (UiRoot* other : Registry())
    if (other != this && other->sortOrder > sortOrder && other->TopDialog()) return;
  UiDialogKeys* dialog = TopDialog();
  if (!dialog) return;
  // With both keys down in one frame, Enter wins and the dialog gets a single answer.
  if (enter)
    dialog->OnDialogSubmit();
  else
    dialog->OnDialogCancel();
}

}  // namespace vt
