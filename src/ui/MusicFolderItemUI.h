#pragma once
// One music file of the music-folder list: its name, and the full path that
// choosing it imports (at once when the import is paid with gold or off
// Android; on Android after a watched rewarded video).
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class UiText;

class MusicFolderItemUI : public Component {
 public:
  UiText* tmpSongTitle = nullptr;
  std::string path;
  std::string title;

  void Init(const std::string& fullPath, const std::string& name);
  void OnSelectItem();
};

}  // namespace vt
