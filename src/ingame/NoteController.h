#pragma once
// The note conductor of the in-game scene (one instance): on StartRhythm it
// hands the song's clip to the music-analysis component and, once the clip
// has loaded, computes the node speed of the pass and starts playback. From
// then on it turns the component's reports into node requests: each distinct
// look-ahead frame (timing frame + targetOffset) goes to the song mode's chart
// (not for own music), and each onset from frame 100 on that lies more than
// two frames after the last onset node becomes a plain node. When the song
// ends it raises SongEndedEvent 1.25 s of game time later (held while the
// time scale is 0), which starts the endless continuation.
//
// The component, the clip sources and the catalogue song of the play are
// wired in by the scene; without them a pass logs and does not start.
#include <functional>
#include <string>
#include <vector>

#include "data/NodeRequests.h"
#include "ingame/IMusicAnalyzer.h"
#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Task.h"

namespace vt {

class GameObject;
class Song;
class SongItemInfo;

class NoteController : public Component {
 public:
  static constexpr float kEndDelaySeconds = 1.25f;
  static constexpr int kFirstOnsetFrame = 100;

  NoteController() = default;
  ~NoteController() override;

  static NoteController* GetInstance() { return instance.Get(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void StartGame();
  void PlayLocalSong(AudioClipPtr clip);
  void PlayNormalSong(Song* mode);
  void OnSongLoaded();
  void OnSongEnded();
  void OnTimingTick(int index, float interpolation);
  void OnOnset(OnsetType type, const Onset& onset);
  void UpdateSpeedNode();
  float CalculateScaleSpeed(float scale) const;
  float GetScaleFrequency() const;
  void SetTimeBeating(float time);
  void PauseSong();
  void UnPauseSong();
  Task DelayAction(std::function<void()> action, float time);

  IMusicAnalyzer* musicAnalyzer = nullptr;
  std::vector<GameObject*> listPosLane;
  // Where node requests go; the scene's NodeCreator when unset.
  NodeRequests* nodeRequests = nullptr;
  // The clip of the catalogue song to play, and the imported own-music clip.
  std::function<AudioClipPtr()> songClip;
  std::function<AudioClipPtr()> localClip;
  // Whether the song is still decoding (the start prompt shows meanwhile): a
  // pass started before it is ready begins once the clip is there.
  std::function<bool()> clipPending;
  // The catalogue song being played (its mode is the game manager's idMode); none for own music.
  SongItemInfo* playingSong = nullptr;
  int originBPM = 100;
  float originSpeedNode = -5.8f;
  float currSpeedNode = -5.8f;
  bool isPlaying = false;
  int spaceNode = 16;
  int strengthNode = 6;
  int rankNode = 5;
  Song* song = nullptr;
  float beatTiming = 0;
  int indexLastNode = 0;
  int lastIndex = 0;

 private:
  void Subscribe();
  void Unsubscribe();
  // Hands the clip to the component, waiting for it first when it is still decoding.
  void AssignClip(const std::function<AudioClipPtr()>& source, const char* missing);
  Task AssignWhenDecoded(std::function<AudioClipPtr()> source, std::string missing);

  static inline SingleInstance<NoteController> instance{"NoteController"};
  IMusicAnalyzer* subscribed_ = nullptr;
  int loadedId_ = 0, endedId_ = 0, timingId_ = 0, onsetId_ = 0;
};

}  // namespace vt
