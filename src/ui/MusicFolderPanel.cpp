#include "ui/MusicFolderPanel.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "music/FileIOUtil.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/MusicFolderItemUI.h"
#include "ui/UiWidgets.h"

namespace vt {

std::string MusicFolderPanel::NameOfPath(const std::string& path) {
  auto lastPiece = [&path](char separator) {
    const auto at = path.find_last_of(separator);
    return at == std::string::npos ? std::string() : path.substr(at + 1);
  };
  if (path.find('/') != std::string::npos) return lastPiece('/');
  if (path.find('\\') != std::string::npos) return lastPiece('\\');
  return path;
}

void MusicFolderPanel::Close() { GameEventManager::ClosePanelSelectFileEvent.Invoke(); }

void MusicFolderPanel::Hide() { gameObject()->SetActive(false); }

void MusicFolderPanel::OnEnable() {
  GameEventManager::FileSelectedEvent.AddListener(this, &MusicFolderPanel::OnFileSelected);
  GameEventManager::ClosePanelSelectFileEvent.AddListener(this, &MusicFolderPanel::Hide);
  Fill();
}

void MusicFolderPanel::OnDisable() {
  GameEventManager::FileSelectedEvent.RemoveListener(this, &MusicFolderPanel::OnFileSelected);
  GameEventManager::ClosePanelSelectFileEvent.RemoveListener(this, &MusicFolderPanel::Hide);
  std::vector<std::string>().swap(files_);
  if (list) list->ReloadData();  // the rows go out of use, kept for the next opening
}

std::vector<MusicFolderItemUI*> MusicFolderPanel::Items() const {
  std::vector<MusicFolderItemUI*> items;
  if (!list) return items;
  for (int i = list->StartCellViewIndex(); i >= 0 && i <= list->EndCellViewIndex(); ++i) {
    GameObject* cell = list->GetCellViewAtDataIndex(i);
    if (auto* item = cell ? cell->GetComponent<MusicFolderItemUI>() : nullptr) items.push_back(item);
  }
  return items;
}

GameObject* MusicFolderPanel::CreateCellView(UiListView&, GameObject* parent) {
  GameObject* made = makeRow ? makeRow(parent) : nullptr;
  if (made && !made->GetComponent<MusicFolderItemUI>()) LogError("The music-folder row template makes no MusicFolderItemUI");
  return made;
}

void MusicFolderPanel::FillCellView(UiListView&, GameObject* cell, int index) {
  auto* item = cell->GetComponent<MusicFolderItemUI>();
  if (!item || index < 0 || index >= static_cast<int>(files_.size())) return;
  const std::string& file = files_[static_cast<std::size_t>(index)];
  item->Init(file, NameOfPath(file));
}

void MusicFolderPanel::Fill() {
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
