#pragma once
// The music-folder list (the SD card on Android): each time it opens it lists
// every music file below `root`, sorted by path as a person reads it (letters
// without regard to case, numbers by value: "Track 2" before "Track 10"), and
// forgets them when it closes. The rows are a recycling list (`list`): only
// the rows in view exist, made by `makeRow`, so a folder of ten thousand
// songs costs its paths and one screen of rows. While open it closes itself
// when any file is chosen (FileSelectedEvent) and on
// ClosePanelSelectFileEvent, which Close raises (so does Escape). No root,
// an empty one or one that cannot be listed: no rows.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/UiElement.h"
#include "ui/UiListView.h"

namespace vt {

class GameObject;
class MusicFolderItemUI;
class UiText;

class MusicFolderPanel : public Component, public UiDialogKeys, public UiListDataSource {
 public:
  // Makes one row (an object carrying an MusicFolderItemUI) under `parent`; the
  // list places it and fills it for the file it shows.
  std::function<GameObject*(GameObject* parent)> makeRow;
  // The recycling list the rows live in; its data source is this panel.
  UiListView* list = nullptr;
  float rowHeight = 56;
  // The folder to list, asked each time the panel opens.
  std::function<std::string()> root;
  // Shows the folder listed.
  UiText* txtFolder = nullptr;
  // Shown in the list's place when the folder holds no music file.
  UiText* txtEmpty = nullptr;

  // The file's name: the last piece of the path split at '/', or at '\' when
  // that gives one piece.
  static std::string NameOfPath(const std::string& path);

  void Close();
  // The rows in view.
  std::vector<MusicFolderItemUI*> Items() const;
  // Every file listed, in the list's order.
  const std::vector<std::string>& Files() const { return files_; }

  int GetNumberOfCells(UiListView&) override { return static_cast<int>(files_.size()); }
  float GetCellViewSize(UiListView&, int) override { return rowHeight; }
  GameObject* CreateCellView(UiListView&, GameObject* parent) override;
  void FillCellView(UiListView&, GameObject* cell, int index) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDialogSubmit() override {}
  void OnDialogCancel() override { Close(); }

 private:
  std::vector<std::string> files_;
  void Fill();
  void Hide();
  void OnFileSelected(const std::string&) { Hide(); }
};

}  // namespace vt
