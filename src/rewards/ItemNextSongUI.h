#pragma once
// The end panel's next-song offer: on FinishSong it asks the catalogue for a
// song with a locked mode; every mode counts as unlocked, so none comes back
// and the offer stays hidden.
#include "platform/engine/Component.h"

namespace vt {

class ItemNextSongUI : public Component {
 public:
  void Start() override;
  void OnFinishSong();

  int idNextMode = 0;

 private:
  bool registered_ = false;
};

}  // namespace vt
