#pragma once
// One row of the own-music tab: the song's title, its best points ("--"
// before the first result) and star marks (i shown while i < star). While it
// exists it listens to UpdatePointLocalSongEvent and, for its own location,
// shows the stored best score again. Play opens the difficulty picker, whose
// choice hands `startPlay` the play's request (this record's file and title
// at the chosen level); the play start loads the clip and the scene.
#include <functional>
#include <string>
#include <vector>

#include "core/PlayRequest.h"
#include "data/LocalItemInfo.h"
#include "platform/engine/Component.h"

namespace vt {

class GameObject;
class SelectorCustomLevel;
class UiText;

class LocalItemUI : public Component {
 public:
  UiText* title = nullptr;
  UiText* point = nullptr;
  std::vector<GameObject*> stars;
  SelectorCustomLevel* selector = nullptr;
  LocalItemInfo info;
  std::function<void(const PlayRequest&)> startPlay;

  // The points label's text: "--" for none yet.
  static std::string PointText(int points);

  void Init(const LocalItemInfo& newInfo);
  void OnClickPlay();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnUpdatePoint(const std::string& location);
};

}  // namespace vt
