#pragma once
// A music-analysis component that plays nothing: a scene component whose frame
// clock runs on the engine's real time (sampleRate × pitch / 1470 frames per
// second) and whose onsets are given up front. For tests.
// Assigning a clip reports song loaded on the next Update; while playing each
// Update reports the current frame, then every onset whose frame the look-ahead
// (currentFrame + targetOffset) reached since the last Update, band by band;
// once the frame passes totalFrames it stops and reports the song's end.
#include <vector>

#include "ingame/IMusicAnalyzer.h"
#include "platform/engine/Component.h"

namespace vt {

struct ScriptedOnset {
  OnsetType band = OnsetType::All;
  Onset onset;
};

class ScriptedMusicAnalyzer : public Component, public IMusicAnalyzer {
 public:
  ScriptedMusicAnalyzer() = default;

  void SetAudioClip(AudioClipPtr clip) override;
  const AudioClipPtr& audioClip() const override { return clip_; }
  void Play() override;
  void Stop() override;
  void Pause() override;
  void UnPause() override;
  float pitch() const override { return pitch_; }
  void SetPitch(float pitch) override { pitch_ = pitch; }
  void SetVolume(float volume) override { volume_ = volume; }
  float volume() const { return volume_; }
  int currentFrame() const override;
  int totalFrames() const override { return clip_ ? clip_->TotalAnalysisFrames() : 0; }
  int targetOffset() const override { return offset_; }
  void SetTargetOffset(int frames) { offset_ = frames; }

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Onsets of the clip, any order.
  std::vector<ScriptedOnset> onsets;
  int playCount() const { return playCount_; }

  void Update() override;

 private:
  AudioClipPtr clip_;
  bool loadedPending_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float pitch_ = 1;
  float volume_ = 1;
  int offset_ = 0;
  double position_ = 0;  // frames played, fractional
  int lastTarget_ = -1;  // last look-ahead frame whose onsets were reported
  int playCount_ = 0;
  unsigned pass_ = 0;  // changes with every Play and Stop
};

}  // namespace vt
