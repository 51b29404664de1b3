#include "ui/SdCardPanel.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "music/FileIOUtil.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/SdCardItemUI.h"
#include "ui/UiWidgets.h"

namespace vt {

std::string SdCardPanel::NameOfPath(const std::string& path) {
  auto lastPiece = [&path](char separator) {
    const auto at = path.find_last_of(separator);
    return at == std::string::npos ? std::string() : path.substr(at + 1);
  };
  if (path.find('/') != std::string::npos) return lastPiece('/');
  if (path.find('\\') != std::string::npos) return lastPiece('\\');
  return path;
}

void SdCardPanel::Close() { GameEventManager::ClosePanelSelectFileEvent.Invoke(); }

void SdCardPanel::Hide() { gameObject()->SetActive(false); }

void SdCardPanel::OnEnable() {
  GameEventManager::FileSelectedEvent.AddListener(this, &SdCardPanel::OnFileSelected);
  GameEventManager::ClosePanelSelectFileEvent.AddListener(this, &SdCardPanel::Hide);
  Fill();
}

void SdCardPanel::OnDisable() {
  GameEventManager::FileSelectedEvent.RemoveListener(this, &SdCardPanel::OnFileSelected);
  GameEventManager::ClosePanelSelectFileEvent.RemoveListener(this, &SdCardPanel::Hide);
  std::vector<std::string>().swap(files_);
  if (list) list->ReloadData();  // the rows go out of use, kept for the next opening
}

std::vector<SdCardItemUI*> SdCardPanel::Items() const {
  std::vector<SdCardItemUI*> items;
  if (!list) return items;
  for (int i = list->StartCellViewIndex(); i >= 0 && i <= list->EndCellViewIndex(); ++i) {
    GameObject* cell = list->GetCellViewAtDataIndex(i);
    if (auto* item = cell ? cell->GetComponent<SdCardItemUI>() : nullptr) items.push_back(item);
  }
  return items;
}

GameObject* SdCardPanel::CreateCellView(UiListView&, GameObject* parent) {
  GameObject* made = makeRow ? makeRow(parent) : nullptr;
  if (made && !made->GetComponent<SdCardItemUI>()) LogError("The music-folder row template makes no SdCardItemUI");
  return made;
}

void SdCardPanel::FillCellView(UiListView&, GameObject* cell, int index) {
  auto* item = cell->GetComponent<SdCardItemUI>();
  if (!item || index < 0 || index >= static_cast<int>(files_.size())) return;
  const std::string& file = files_[static_cast<std::size_t>(index)];
  item->Init(file, NameOfPath(file));
}

void SdCardPanel::Fill() {
  const std::string folder = root ? root() : std::string();
  LogInfo("SdCard path :" + folder);
  files_ = folder.empty() ? std::vector<std::string>() : FileIOUtil::SearchPath(folder);
  FileIOUtil::SortForListing(files_);
  files_.shrink_to_fit();
  if (txtFolder) txtFolder->text = folder;
  if (txtEmpty) {
    txtEmpty->text = StringDictionary::Get("MENU_MUSIC_FOLDER_EMPTY");
    txtEmpty->gameObject()->SetActive(files_.empty());
  }
  if (!list) return;
  list->dataSource = this;
  list->ReloadData();
  list->JumpToDataIndex(0);
}

}  // namespace vt
