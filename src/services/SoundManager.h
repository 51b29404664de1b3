#pragma once
// The persistent sound service: plays sound items by name for buttons, the
// button click "wetClick", and silences every item at the end of each pass
// through a song (SongEndedEvent -> OnSongEnded). One instance for the run:
// the first one made registers as the instance; a later one stays inert
// (IsDuplicate) and the first keeps serving. It also passes the toolkit's
// operations through for the rest of the game and advances the toolkit's
// clock in Update.
// A plain class for now; it becomes a component on the engine's base.
#include <string>

#include "platform/audio/SoundToolkit.h"

namespace vt {

class SoundManager {
 public:
  static constexpr const char* kClickSound = "wetClick";

  explicit SoundManager(SoundToolkit& toolkit);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  static SoundManager* GetInstance();
  bool IsDuplicate() const { return duplicate_; }

  void OnPlaySound(const std::string& name);
  void OnClick();
  // Handler of SongEndedEvent: stops all sounds; the song itself goes on.
  void OnSongEnded();
  // Advances the toolkit's clock (real time) and fires due delayed plays.
  void Update(double realDeltaSeconds);

  // The toolkit's operations, for the game's other code.
  void PlaySound(const std::string& name) { toolkit_.Play(name); }
  void PlaySound(const std::string& name, float volume, double delay, double startTime = 0.0) {
    toolkit_.Play(name, volume, delay, startTime);
  }
  float GetItemVolume(const std::string& name) const { return toolkit_.GetItemVolume(name); }
  void SetMinInterval(const std::string& name, double seconds) { toolkit_.SetMinInterval(name, seconds); }
  void SetCategoryVolume(const std::string& category, float volume) { toolkit_.SetCategoryVolume(category, volume); }
  void StopAll() { toolkit_.StopAll(); }
  SoundToolkit& toolkit() { return toolkit_; }

 private:
  static SoundManager* instance;
  SoundToolkit& toolkit_;
  bool duplicate_ = false;
};

}  // namespace vt
