#pragma once
// The persistent sound service, a component kept across scene loads: plays
// sound items by name for buttons (OnPlaySound, OnClick plays "wetClick") and
// silences every item at the end of each pass through a song: while active it
// listens to SongEndedEvent and stops all sounds of the audio toolkit (the
// song itself goes on). The first one to wake becomes the instance; a later
// one destroys its own object and the first keeps serving. Its Update
// advances the toolkit's clock in real time, so delayed plays and minimum
// intervals do not stop with the game's time scale.
// It also passes the toolkit's operations through for the rest of the game.
#include <string>

#include "platform/audio/SoundToolkit.h"
#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"

namespace vt {

class SoundManager : public Component {
 public:
  static constexpr const char* kClickSound = "wetClick";

  explicit SoundManager(SoundToolkit& toolkit);
  ~SoundManager() override;

  // Optional for its callers: with none live (commands, tests) they play nothing.
  static SoundManager* GetInstance();

  void OnPlaySound(const std::string& name);
  void OnClick();
  // Handler of SongEndedEvent.
  void OnSongEnded();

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

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline SingleInstance<SoundManager> instance{"SoundManager"};
  SoundToolkit& toolkit_;
  bool listening_ = false;
};

}  // namespace vt
