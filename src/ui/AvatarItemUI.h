#pragma once
// One avatar of the avatar screen: its picture (faded, with a lock mark, while
// locked; the one in use counts as owned) and, ours, a glowing rim around the
// one in use (and `goChosen`, an optional mark, shown with it). Selecting an unlocked
// avatar equips it. Avatars come from rewards (the spin, the daily reward):
// selecting a locked one tells its name and where it is won.
#include "platform/engine/Component.h"
#include "platform/render/RenderTypes.h"

namespace vt {

class AvatarItemInfo;
class GameObject;
class UiImage;

class AvatarItemUI : public Component {
 public:
  void Init(AvatarItemInfo* info);
  void OnSelectAvatar();
  // Shows the ring when this avatar is the one in use.
  void RefreshChosen();
  bool Owned() const;

  UiImage* icon = nullptr;
  GameObject* goLock = nullptr;
  AvatarItemInfo* info = nullptr;
  float opacityLock = 0.35f;
  GameObject* goChosen = nullptr;
  Color chosenColor{40, 230, 255, 255};
};

}  // namespace vt
