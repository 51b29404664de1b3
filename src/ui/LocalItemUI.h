#pragma once
// One row of the own-music tab: the song's title, its best points ("--"
// before the first result) and star marks (i shown while i < star). While it
// exists it listens to UpdatePointLocalSongEvent and, for its own location,
// shows the stored best score again. Play opens the difficulty picker, whose
// choice raises PlayMyMusicEvent(url) then PlayMyMusicEvent2(title); the
// importer then loads the clip and the game manager starts the play.
#include <string>
#include <vector>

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
