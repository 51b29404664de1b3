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
  if (!parent) return;
  for (std::size_t i = 0; i < parent->childCount(); ++i) GameObject::Destroy(parent->GetChild(i));
}

std::vector<SdCardItemUI*> SdCardPanel::Items() const {
  std::vector<SdCardItemUI*> items;
  if (!parent) return items;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    GameObject* child = parent->GetChild(i);
    if (child->isPendingDestroy()) continue;
    if (auto* item = child->GetComponent<SdCardItemUI>()) items.push_back(item);
  }
  return items;
}

void SdCardPanel::Fill() {
  const std::string folder = root ? root() : std::string();
  LogInfo("SdCard path :" + folder);
  const std::vector<std::string> files = folder.empty() ? std::vector<std::string>() : FileIOUtil::SearchPath(folder);
  if (txtFolder) txtFolder->text = folder;
  if (txtEmpty) {
    txtEmpty->text = StringDictionary::Get("MENU_MUSIC_FOLDER_EMPTY");
    txtEmpty->gameObject()->SetActive(files.empty());
  }
  if (!parent || !itemUi) return;
  for (std::size_t i = 0; i < files.size(); ++i) {
    GameObject* made = itemUi(parent, static_cast<int>(i));
    auto* item = made ? made->GetComponent<SdCardItemUI>() : nullptr;
    if (!item) {
      LogError("The music-folder item template makes no SdCardItemUI");
      return;
    }
    item->Init(files[i], NameOfPath(files[i]));
  }
}

}  // namespace vt
