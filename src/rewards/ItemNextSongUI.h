#pragma once
// The end panel's next-song offer: on FinishSong it asks the catalogue for a
// song with a locked mode; every mode counts as unlocked, so none comes back
// and the offer stays hidden. Taking an offer (OnClickPlay) hands `startPlay`
// the request of that song at idNextMode, a catalogue play whatever was
// played before.
#include <functional>

#include "core/PlayRequest.h"
#include "platform/engine/Component.h"

namespace vt {

class SongItemInfo;

class ItemNextSongUI : public Component {
 public:
  void Start() override;
  void OnFinishSong();
  void OnClickPlay();

  int idNextMode = 0;
  // The offered song (none: no offer), and the play start.
  SongItemInfo* nextSong = nullptr;
  std::function<void(const PlayRequest&)> startPlay;

 private:
  bool registered_ = false;
};

}  // namespace vt
