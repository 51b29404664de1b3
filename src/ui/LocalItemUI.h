#pragma once
// One row of the own-music tab: the song's title, its best points ("--"
// before the first result) and star marks (i shown while i < star). While it
// exists it listens to UpdatePointLocalSongEvent and, for its own location,
// shows the stored best score again. Play opens the difficulty picker, whose
// choice hands `startPlay` the play's request (this record's file and title
// at the chosen level); the play start loads the clip and the scene.
// A second line with the artist and the length ("Queen · 5:54"), and a
// remove button that hands the record's location to `remove` (the list asks
// first; the file stays where it is).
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
  UiText* details = nullptr;  // artist and length
  std::vector<GameObject*> stars;
  SelectorCustomLevel* selector = nullptr;
  LocalItemInfo info;
  std::function<void(const PlayRequest&)> startPlay;
  std::function<void(const std::string& location)> remove;

  // The points label's text: "--" for none yet.
  static std::string PointText(int points);
  // A length as "m:ss" (or "h:mm:ss"); empty for an unknown (0) length.
  static std::string LengthText(int lengthMs);
  // The second line: artist and length, joined by " · " when both are known.
  static std::string DetailsText(const LocalItemInfo& info);

  void Init(const LocalItemInfo& newInfo);
  void OnClickPlay();
  void OnClickRemove();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnUpdatePoint(const std::string& location);
};

}  // namespace vt
