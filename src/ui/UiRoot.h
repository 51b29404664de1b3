#pragma once
// The canvas: the root of a UI subtree. Each frame it lays the subtree out for
// the window size (reference resolution 1280x720 scaled to match the height by
// default), routes the frame's input to it and, when the app asks, draws it in
// order: parents before children, siblings in child order, so later objects
// cover earlier ones and take the pointer first.
//
// Pointer: the first finger (a mouse counts as finger 0) presses the topmost
// object under it that has a raycast-target graphic or a pointer handler; the
// nearest handler up from there gets down, up and click; moving past the drag
// threshold hands the pointer to the nearest drag handler (a scroll view) and
// cancels the press. A canvas with a higher sortOrder that has something under
// the finger takes it first.
//
// Keys: the focus moves through the widgets of the focus scope, the topmost
// of the dialogs and full-screen popups (an object whose hittable graphic
// covers the canvas, as a popup's dim does), else the whole canvas. Tab and
// Shift+Tab go through them in tree order, the arrows to the nearest widget
// that way on screen (a focused widget may use an arrow itself first: a
// slider steps, a text field moves its caret). The first arrow or Tab
// focuses the scope's first widget; a popup that opens takes the focus, and
// the widget that had it gets it back when the popup closes. The focus is
// drawn as a ring while the keys drive it (a press of the pointer clears it).
// Only the topmost canvas with a widget to focus moves its focus. Enter goes
// to the focused widget, else to the topmost dialog; Escape and Back cancel
// the topmost dialog. Typed text goes to the focused text field.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class CameraComponent;

class UiRoot : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  enum class ScaleMode { MatchWidthOrHeight, Expand };

  Vec2 referenceResolution{1280, 720};
  // MatchWidthOrHeight: 0 matches the width, 1 the height, between blends
  // them (logarithmically). Expand: the larger scale that still shows the
  // whole reference resolution, so the canvas is at least that big in
  // reference units at every window shape (wider at 21:9, taller at 4:3).
  ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 1;
  int sortOrder = 0;
  float dragThreshold = 10;  // screen pixels
  // Kept for the main canvas's set-up; drawing is screen space either way.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  CameraComponent* worldCamera = nullptr;
  float planeDistance = 100;
  // False: the arrows and Tab move no focus while the canvas itself is the
  // scope (a play's HUD, whose arrows steer); its popups still take them.
  bool keyboardNavigation = true;
  // Laid out as in a mirror, for a language that reads right to left: every
  // rect stands at the other side of its parent, texts aligned left align
  // right and the other way round. Pictures are not flipped, and a strip
  // that scrolls sideways keeps its order inside.
  bool mirrored = false;
  // Named sprites; unknown names draw the image's colour shape.
  std::function<ImageId(const std::string&)> sprites;

  // Active canvases, lowest sortOrder first (the drawing order).
  static std::vector<UiRoot*> ActiveRoots();
  // Draws every active canvas for the renderer's output size.
  static void DrawAll(Renderer& renderer);
  // The mouse wheel at a screen point: the topmost canvas under it passes it
  // to the nearest handler that takes it. Returns whether one did.
  static bool RouteScroll(Vec2 at, Vec2 delta);

  float ScaleFactor(Vec2 screen) const;
  void Layout(Vec2 screenSize);
  void Draw(Renderer& renderer);
  // The topmost hittable object at the point, or null.
  GameObject* HitTest(Vec2 screenPoint) const;

  UiSelectable* focused() const;
  void SetFocus(UiSelectable* selectable);
  // Tab (forwards) and Shift+Tab; the first widget when none has the focus.
  void FocusNext(bool backwards = false);
  // An arrow: the nearest widget that way. False when there is none.
  bool MoveFocus(int dx, int dy);
  // The object whose widgets the keys reach (see above).
  GameObject* FocusScope() const;
  // The widgets of the scope the keys stop at, in tree order.
  std::vector<UiSelectable*> NavigableWidgets() const;
  // Whether the focus ring is shown (the keys moved the focus last).
  bool showsFocus() const { return showFocus_ && focused(); }
  // The topmost active dialog of this canvas, or null.
  UiDialogKeys* TopDialog() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Press {
    int fingerId = -1;
    UiPointerHandler* target = nullptr;
    ObjectHandle targetLife;
    UiPointerHandler* drag = nullptr;
    ObjectHandle dragLife;
    bool dragging = false;
    bool cancelled = false;
    Vec2 start, last;
  };
  void RoutePointer();
  void RouteKeys();
  void SetHover(UiPointerHandler* h, const PointerEvent& e);
  void RouteNavigation();
  bool TakesNavigation() const;
  void FollowScope();
  void KeyFocus(UiSelectable* s);
  void DrawFocusRing(Renderer& renderer) const;
  bool HigherRootHits(Vec2 p) const;

  Vec2 screen_{1280, 720};
  Press press_;
  UiPointerHandler* hover_ = nullptr;
  ObjectHandle hoverLife_;
  UiSelectable* focused_ = nullptr;
  ObjectHandle focusLife_;
  bool showFocus_ = false;
  Rect focusRect_;  // where the focused widget was at the last frame's keys
  // The scope the focus was last in, and what each scope left had focused.
  GameObject* scope_ = nullptr;
  ObjectHandle scopeLife_;
  struct Remembered {
    ObjectHandle scopeLife;
    UiSelectable* focus = nullptr;
    ObjectHandle focusLife;
  };
  std::map<GameObject*, Remembered> remembered_;
  static constexpr double kRepeatDelay = 0.45, kRepeatInterval = 0.05;
  double backspaceRepeatAt_ = 0;
};

}  // namespace vt
