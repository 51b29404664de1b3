#pragma once
// Answers the storage chooser while it is active: the music folder shows
// `goSdCard` (the MusicFolderPanel), this computer runs `openFileBrowser`.
#include <functional>

#include "platform/engine/Component.h"

namespace vt {

class GameObject;

class StorageManager : public Component {
 public:
  GameObject* goSdCard = nullptr;
  std::function<void()> openFileBrowser;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSelectStorage(bool isSdCard);
};

}  // namespace vt
