#include "ui/MusicFolderItemUI.h"

#include "music/ImportFlow.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void MusicFolderItemUI::Init(const std::string& fullPath, const std::string& name) {
  path = fullPath;
  title = name;
  if (tmpSongTitle) tmpSongTitle->text = title;
  gameObject()->SetActive(true);
}

void MusicFolderItemUI::OnSelectItem() { ImportFlow().OnSelectSdCardItem(path); }

}  // namespace vt
