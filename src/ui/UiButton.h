#pragma once
// A button: clicked on release over it (the default) or at once on press, as
// configured; shows its normal, hover, pressed and disabled looks by tinting
// its target image; plays its click sound through the sound service (when one
// is live) on every click. A disabled button ignores the pointer and Enter.
// Focused (Tab), Enter clicks it.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "services/SoundManager.h"
#include "ui/UiElement.h"
#include "ui/UiEvent.h"

namespace vt {

class UiImage;

class UiButton : public Component, public UiPointerHandler, public UiSelectable {
 public:
  enum class ClickOn { Release, Press };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  UiEvent<> onClick;
  ClickOn clickOn = ClickOn::Release;
  bool interactable = true;
  // The image the looks tint; the image on the same object when left null.
  UiImage* targetGraphic = nullptr;
  Color normalColor{220, 220, 235, 255};
  Color highlightedColor{255, 255, 255, 255};
  Color pressedColor{160, 160, 185, 255};
  Color disabledColor{110, 105, 130, 140};
  // Empty: silent.
  std::string clickSound = SoundManager::kClickSound;
  // Optional: whether the arrows and Tab stop here now (unset: always), and
  // what an arrow does while focused (true: used, the focus stays).
  std::function<bool()> navigable;
  std::function<bool(int dx, int dy)> moveKeys;

  State state() const;
  // Plays the sound and raises onClick, as a click of the player does.
  void Click();

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerCancel() override { pressed_ = false; }
  bool CanFocus() const override;
  bool OnSubmitKey() override;
  bool OnMoveKey(int dx, int dy) override { return moveKeys && moveKeys(dx, dy); }
  bool Navigable() const override { return !navigable || navigable(); }

 private:
  void ApplyLook();
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace vt
