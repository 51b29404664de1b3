#pragma once
// The one way into a play. Every entry (the song list, the own-music list,
// the first start, the command line, the end panel's replay and next song)
// builds a PlayRequest and hands it to Begin, which
//   1. checks it: the catalogue song and mode exist and the song's audio is
//      built in or in the song cache, or the own file's level is 0..3;
//   2. with ClipLoad::Now (headless commands) loads a missing clip at once on
//      this thread, so a bad file is refused with its reason; with
//      ClipLoad::InScene (the windowed play command) checks the file's start
//      (refusing a bad file with its reason) and has it decoded on the
//      engine's workers while the in-game scene opens and shows the start
//      prompt, so no decode holds up the first frame;
//   3. has the game manager prepare the play (PreparePlay),
//      raises UpdateSongStarEvent(0) and PlaySongEvent(song id) for a
//      catalogue play and keeps the request as the current play;
//   4. with ClipLoad::InBackground (the screens) and no clip, has the song
//      download manager or the own-music importer decode it off the main
//      thread and waits for it;
//   5. loads the in-game scene, which is built from the current play.
// Each request makes the play's session (PlaySession), which lives until
// the next request or until End (the player is back home).
// While an own file loads, a later request replaces the waiting one; while a
// catalogue song loads, another catalogue request is refused.
// Begin returns false, with a sentence for the player, when the request
// cannot be played; a background load that fails alerts from its loader.
#include <string>

#include "core/GameEvent.h"
#include "core/PlayRequest.h"

namespace vt {

enum class ClipLoad { Now, InScene, InBackground };

class PlayStart {
 public:
  PlayStart() = default;
  ~PlayStart();
  PlayStart(const PlayStart&) = delete;
  PlayStart& operator=(const PlayStart&) = delete;

  bool Begin(PlayRequest request, ClipLoad load, std::string* error);
  // The player has left the play: its session goes.
  void End();
  // The play the in-game scene is built for: the last one begun.
  const PlayRequest& Current() const { return current_; }

 private:
  bool Check(const PlayRequest& request, std::string* error) const;
  bool LoadClipNow(PlayRequest& request, std::string* error) const;
  bool DecodeInScene(PlayRequest& request, std::string* error) const;
  void Prepare(PlayRequest request);
  bool LoadInBackground(std::string* error);
  void OnClipReady(AudioClipPtr clip);
  bool LoadInGame(std::string* error);
  void StopWaiting();

  PlayRequest current_;
  ListenerKey catalogueReady_ = 0;
  ListenerKey ownFileReady_ = 0;
};

}  // namespace vt
