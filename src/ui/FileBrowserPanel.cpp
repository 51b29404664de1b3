/*
 * Draws a scrolling window of label rows over the browser model and turns keys, taps and the wheel
 * into calls on it. The model holds the selection, first_ the scroll position. Changes of
 * selection or folder end in Refresh, which scrolls the selection into view, while the wheel goes
 * straight to ShowRows and may leave it out of sight. Before the first Show there is no model, and
 * input does nothing.
 */
#include "ui/FileBrowserPanel.h"

#include <algorithm>
#include <cmath>

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/UiWidgets.h"

namespace vt {

void FileBrowserPanel::Show() {
  // A new model each time, so no selection or folder carries over from the last opening.
  model_ = std::make_unique<FileBrowserModel>(ImportFlow::BrowserFilter(), mounts);
  if (!model_->Open(startFolder.empty() ? HomeFolder() : startFolder) && !model_->Open("/"))
    LogWarning("The file browser cannot list any folder");
  // The import filter names its title and button in English; the player
  // reads them in the current language.
  auto shown = [](const std::string& english, const char* key, const std::string& defaultEnglish) {
    // Only the default wording is translated; a filter with its own title or button keeps it.
    return english == defaultEnglish ? StringDictionary::Get(key) : english;
  };
  if (txtTitle) txtTitle->text = shown(model_->Filter().title, "VT_UI_LOAD_FILE", "Load File");
  if (txtLoad) txtLoad->text = shown(model_->Filter().loadButton, "VT_UI_LOAD", "Load");
  first_ = 0;
  gameObject()->SetActive(true);
  Refresh();
}

void FileBrowserPanel::Close() { gameObject()->SetActive(false); }

void FileBrowserPanel::Update() {
  if (!model_) return;
  if (Input::GetKeyDown(Key::Up)) model_->MoveSelection(-1);
  else if (Input::GetKeyDown(Key::Down)) model_->MoveSelection(1);
  else if (Input::GetKeyDown(Key::Backspace)) model_->GoParent();
  else return;
  Refresh();
}

void FileBrowserPanel::OnClickRow(int row) {
  if (!model_) return;
  const int index = first_ + row;
  if (index < 0 || index >= static_cast<int>(model_->Entries().size())) return;
  const bool folder = model_->Entries()[index].kind != FileBrowserEntry::Kind::File;
  // A file needs a second tap, so a stray one does not choose it; folders go on to open at once.
  if (index != model_->Selected() && !folder) {
    model_->Select(index);
    Refresh();
    return;
  }
  model_->Select(index);
  OnClickLoad();
}

void FileBrowserPanel::OnClickLoad() {
  if (!model_) return;
  std::optional<std::string> chosen = model_->Activate();
  // No path means a folder row was activated or nothing could be, so the panel stays open and
  // redraws.
  if (!chosen) {
    Refresh();
    return;
  }
  // Closed before the event, so listeners find the panel already hidden.
  Close();
  GameEventManager::FileSelectedEvent.Invoke(*chosen);
}

void FileBrowserPanel::Refresh() {
  if (!model_) return;
  const int visible = static_cast<int>(rows.size());
  const int selected = model_->Selected();
  if (selected < first_) first_ = selected;
  // Puts the selection on the last row: with 10 rows and index 12 selected, first_ becomes 3 and
  // rows show 3 to 12.
  if (visible > 0 && selected >= first_ + visible) first_ = selected - visible + 1;
  ShowRows();
}

bool FileBrowserPanel::OnScroll(Vec2 delta) {
  if (!model_) return false;
  constexpr float kRowsPerNotch = 3;
  // May run past either end; ShowRows brings it back into range.
  first_ -= static_cast<int>(std::lround(delta.y * kRowsPerNotch));
  ShowRows();
  return true;
}

void FileBrowserPanel::ShowRows() {
  const int count = static_cast<int>(model_->Entries().size());
  const int visible = static_cast<int>(rows.size());
  const int selected = model_->Selected();
  // Five entries in ten rows give an upper limit of 0, so a short list starts at the top.
  first_ = std::clamp(first_, 0, std::max(0, count - visible));
  if (txtFolder)
    txtFolder->text = model_->Folder().string() + (model_->Truncated() ? "  " + StringDictionary::Get("VT_UI_FIRST_NAMES") : "");
  for (int i = 0; i < visible; ++i) {
    if (static_cast<std::size_t>(i) < rowBacks.size() && rowBacks[i]) {
      UiImage* back = rowBacks[i];
      // The second test keeps row 0 unlit when the list is empty, as the selection is then still
      // 0.
      const bool lit = first_ + i == selected && first_ + i < count;
      back->color = lit ? Color{40, 150, 190, 255} : Color{30, 22, 70, 235};
      back->glow = lit ? 8 : 0;
      back->glowColor = Color{40, 230, 255, 255};
    }
    UiText* label = rows[i];
    if (!label) continue;
    const int index = first_ + i;
    // Rows past the end are cleared, or names from a longer listing would remain.
    if (index >= count) {
      label->text.clear();
      continue;
    }
    const FileBrowserEntry& e = model_->Entries()[index];
    const bool folder = e.kind != FileBrowserEntry::Kind::File;
    // A selected folder "Music" reads "> Music/"; ".." and the root get no added slash.
    label->text = std::string(index == selected ? "> " : "  ") + e.name + (folder && e.kind != FileBrowserEntry::Kind::Parent && e.name != "/" ? "/" : "");
  }
}

}  // namespace vt
