#pragma once
// Escape (and the Android Back key) on the home screen: a dialog that is open
// (the alert, the mode picker) answers it itself; otherwise the open popup
// closes first, then the top panel of the stack goes back, down to the first
// panel, where it asks whether to quit the game. With no popup open,
// `consumesBack` (the song list's search) may take the press first.
#include <functional>

#include "platform/engine/Component.h"

namespace vt {

class UiImage;
// Asks in the alert box whether to quit; OK ends the game (the window closes
// at the end of the frame, as when the player closes it).
void AskToQuit();

class HomeBackKey : public Component {
 public:
  void Update() override;
  void LateUpdate() override;
  // One press of the key, as the player gives it.
  void OnBack();
  std::function<bool()> consumesBack;

 private:
  bool dialogOpen_ = false;
};

// A sweeping neon arc shown while the song download manager decodes a clip.
class LoadingSpinner : public Component {
 public:
  GameObject* goSpinner = nullptr;  // shown while loading
  UiImage* imgSweep = nullptr;       // ours: the round sweep whose fill moves; unset: the spinner's first image
  void Update() override;
};

}  // namespace vt
