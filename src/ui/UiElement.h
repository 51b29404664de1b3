#pragma once
// The roles a UI component can play, found by UiRoot on the objects of its
// subtree: something drawn (UiGraphic), something the pointer hits and talks
// to (UiPointerHandler), something that takes keyboard focus (UiSelectable),
// and a dialog answering Enter and Escape (UiDialogKeys). A component takes
// the roles it needs by deriving from them beside Component.
#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Renderer.h"

namespace vt {

class RectTransform;

// What drawing one object needs: the renderer, the opacity of the groups
// above it and the clip rect of the scroll views above it (screen pixels).
struct UiDrawContext {
  Renderer& renderer;
  float alpha = 1;
  Rect clip;
  // Named sprite -> image; ImageId{} when unknown (the widget draws its colour).
  std::function<ImageId(const std::string&)> sprites;
  double time = 0;  // real seconds, for caret blinks and pulses
  // The canvas is laid out mirrored (a right-to-left language): a text's
  // left and right alignments swap, so it starts at the reading side.
  bool mirrored = false;
};

class UiGraphic {
 public:
  virtual ~UiGraphic() = default;
  virtual void Draw(UiDrawContext& ctx, const RectTransform& rt) = 0;
  // Whether a pointer over this graphic stops there (and reaches its handlers).
  bool raycastTarget = false;
};

struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  Vec2 delta;           // since the last event, screen pixels
  Vec2 pressPosition;
};

class UiPointerHandler {
 public:
  virtual ~UiPointerHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Up over the object that took the down, with no drag in between.
  virtual void OnPointerClick(const PointerEvent&) {}
  // A drag handler takes the pointer once it moved past the drag threshold
  // (or at once when WantsDragAtOnce); the pressed object then gets OnPointerCancel.
  virtual bool IsDragHandler() const { return false; }
  virtual bool WantsDragAtOnce() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnPointerCancel() {}
  // Mouse wheel over the object; false passes it on to the parents.
  virtual bool OnScroll(Vec2 /*delta*/) { return false; }
};

class UiSelectable {
 public:
  virtual ~UiSelectable() = default;
  virtual bool CanFocus() const = 0;
  virtual void OnFocus() {}
  virtual void OnBlur() {}
  // Enter while focused; false lets the dialog answer it.
  virtual bool OnSubmitKey() { return false; }
  // An arrow while focused (dx, dy: -1, 0 or 1, y down); true when the widget
  // used it itself (a slider's step), so the focus stays.
  virtual bool OnMoveKey(int /*dx*/, int /*dy*/) { return false; }
  // Whether the arrows and Tab stop here; false leaves it to the pointer.
  virtual bool Navigable() const { return true; }
  bool focused = false;
};

class UiDialogKeys {
 public:
  virtual ~UiDialogKeys() = default;
  virtual void OnDialogSubmit() = 0;
  virtual void OnDialogCancel() = 0;
  // True when the dialog reads the arrow keys itself (a list it moves through),
  // so they do not also move the focus.
  virtual bool OwnsArrowKeys() const { return false; }
};

// A rect that may be drawn: its intersection with the clip, or none.
bool ClipRect(const Rect& r, const Rect& clip, Rect& out);

}  // namespace vt
