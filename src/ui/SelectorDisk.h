#pragma once
// The storage chooser in front of an import: "this computer" opens the file
// browser, "music folder" the list of the folder's music files. Either button
// raises SelectSdCardStorageEvent (false or true) and hides `goParent`;
// Escape hides it with no choice.
#include "platform/engine/Component.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;

class SelectorDisk : public Component, public UiDialogKeys {
 public:
  GameObject* goParent = nullptr;

  void OnClickPrimaryDisk() { Choose(false); }
  void OnClickSdCard() { Choose(true); }
  void OnDialogSubmit() override {}
  void OnDialogCancel() override;

 private:
  void Choose(bool isSdCard);
};

}  // namespace vt
