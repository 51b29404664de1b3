#pragma once
// The controls popup, opened from the settings popup. It shows and
// stores the SteeringSettings: pointer or drag steering, the two keys of each
// side (a key button waits for the next key pressed; Escape stops waiting,
// keys the game keeps are refused), the lanes a second a held key glides, and
// whether a pad's stick places the cross-hair or steps lanes. Every change is
// stored at once and saved when the popup closes; the next play reads them.
// While it waits for a key it owns the arrows, so they bind instead of moving
// the focus; Escape otherwise closes the popup.
#include <array>
#include <optional>

#include "core/SteeringSettings.h"
#include "platform/engine/Component.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class UiButton;
class UiText;

class ControlsPanel : public Component, public UiDialogKeys {
 public:
  static constexpr float kGlideStep = 1.0f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetMode(SteeringMode mode);
  void SetStick(StickMode mode);
  void ChangeGlide(float step);
  // Waits for the key of one side's slot; the next bindable key press takes it.
  void WaitForKey(SteerSide side, int slot);
  void ResetKeys();
  bool waitingForKey() const { return waiting_.has_value(); }

  void OnDialogSubmit() override {}
  void OnDialogCancel() override;
  bool OwnsArrowKeys() const override { return waitingForKey(); }

  UiButton* btnPointer = nullptr;
  UiButton* btnDrag = nullptr;
  UiButton* btnStickPlace = nullptr;
  UiButton* btnStickStep = nullptr;
  std::array<std::array<UiButton*, SteeringSettings::kKeysPerSide>, 2> keyButtons{};
  UiText* txtGlide = nullptr;

 private:
  struct Slot {
    SteerSide side;
    int slot;
  };
  void Refresh();
  std::optional<Slot> waiting_;
};

namespace ui_prefabs {
// The controls popup, hidden, as a full-screen child of `canvas`.
ControlsPanel* Controls(GameObject* canvas);
}  // namespace ui_prefabs

}  // namespace vt
