#pragma once
// The avatar screen ("AvatarSelectPnl"): the avatar in use, large, with the
// player's name under it and the rename button while renaming is still
// available; below them every avatar of the catalogue, made afresh each time
// the screen opens and removed when it closes. The large picture, the ring on
// the avatar in use and the name follow a choice or a rename at once. The
// rename opens the name entry ("InsertNamePanel") over this screen.
#include <functional>
#include <string>
#include <vector>

#include "ui/PanelCore.h"
#include "ui/UiElement.h"

namespace vt {

class AvatarItemUI;
class GameObject;
class UiImage;
class UiScrollView;
class UiText;

class AvatarSelectPanel : public PanelCore, public UiDialogKeys {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnClickChangeName();

  void OnDialogSubmit() override {}
  void OnDialogCancel() override;

  UiText* txtName = nullptr;
  UiText* txtCount = nullptr;
  UiImage* imgAvatar = nullptr;
  // Makes an avatar item under `parent`.
  std::function<AvatarItemUI*(GameObject* parent)> prefabAvatar;
  GameObject* parent = nullptr;
  UiScrollView* scrollRect = nullptr;
  // The rename button, shown while renaming is available, and the items made.
  GameObject* btnChangeName = nullptr;
  std::vector<AvatarItemUI*> items;

 private:
  void RefreshChoice();
  void OnNameChanged(const std::string& name);
  void ShowName(const std::string& name);
};

}  // namespace vt
