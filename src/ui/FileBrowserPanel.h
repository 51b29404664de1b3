#pragma once
// The game's own file browser, titled by its filter ("Load File") with its
// "Load" button: a window of `rows` labels over the model's listing (see
// FileBrowserModel), the selected row marked. Keys: Up/Down move, Enter (or
// Load) opens the selected folder or chooses the selected file, Backspace
// goes to the parent folder, Escape closes. A tap on a row selects it; a tap
// on the selected row, or on a folder, activates it; the mouse wheel scrolls
// the rows without moving the selection. Choosing a file raises
// FileSelectedEvent with its path and closes the panel.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/FileBrowserModel.h"
#include "ui/UiElement.h"

namespace vt {

class UiImage;
class UiText;

class FileBrowserPanel : public Component, public UiDialogKeys, public UiPointerHandler {
 public:
  std::vector<UiText*> rows;
  // Optional: each row's background, lit on the selected row.
  std::vector<UiImage*> rowBacks;
  UiText* txtTitle = nullptr;
  UiText* txtFolder = nullptr;
  UiText* txtLoad = nullptr;
  // Where Show starts: the home folder when empty (or "/" without one).
  std::filesystem::path startFolder;
  // The mount rows; empty: the disk's own.
  std::vector<std::filesystem::path> mounts;

  // Opens the panel on startFolder with the import's filter.
  void Show();
  void Close();
  void OnClickRow(int row);
  void OnClickLoad();
  const FileBrowserModel* Model() const { return model_.get(); }

  void Update() override;
  void OnDialogSubmit() override { OnClickLoad(); }
  void OnDialogCancel() override { Close(); }
  bool OwnsArrowKeys() const override { return true; }
  bool OnScroll(Vec2 delta) override;
  // The listing's index shown on the first row.
  int FirstShown() const { return first_; }

 private:
  // Scrolls just enough to show the selection, then shows the rows.
  void Refresh();
  void ShowRows();
  std::unique_ptr<FileBrowserModel> model_;
  int first_ = 0;  // the listing's index shown on rows[0]
};

}  // namespace vt
