#pragma once
// The music-folder list (the SD card on Android): each time it opens it lists
// every mp3 file below `root` as an item made by `itemUi` under `parent`, and
// destroys them when it closes. While open it closes itself when any file is
// chosen (FileSelectedEvent) and on ClosePanelSelectFileEvent, which Close
// raises (so does Escape). No root, an empty one or one that cannot be listed: no items.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/UiElement.h"

namespace vt {

class GameObject;
class SdCardItemUI;
class UiText;

class SdCardPanel : public Component, public UiDialogKeys {
 public:
  // Makes one item (an object carrying an SdCardItemUI) under `parent`, placed
  // by its index in the list.
  std::function<GameObject*(GameObject* parent, int index)> itemUi;
  GameObject* parent = nullptr;
  // The folder to list, asked each time the panel opens.
  std::function<std::string()> root;
  // Shows the folder listed.
  UiText* txtFolder = nullptr;
  // Ours: shown in the list's place when the folder holds no mp3 file.
  UiText* txtEmpty = nullptr;

  // The file's name: the last piece of the path split at '/', or at '\' when
  // that gives one piece.
  static std::string NameOfPath(const std::string& path);

  void Close();
  std::vector<SdCardItemUI*> Items() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDialogSubmit() override {}
  void OnDialogCancel() override { Close(); }

 private:
  void Fill();
  void Hide();
  void OnFileSelected(const std::string&) { Hide(); }
};

}  // namespace vt
