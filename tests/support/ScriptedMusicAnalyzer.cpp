/*
 * Simulates playback by advancing a fractional frame position in Update and raising events from
 * it. SetAudioClip stops any playback and leaves the loaded event to the next Update; Play then
 * starts from frame zero. Handlers may call Play or Stop while an event is being raised, so Update
 * compares pass_ after each timing and onset event and gives up once it has changed.
 */
#include "support/ScriptedMusicAnalyzer.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/engine/Time.h"

namespace vt {

void ScriptedMusicAnalyzer::SetAudioClip(AudioClipPtr clip) {
  Stop();
  clip_ = std::move(clip);
  loadedPending_ = clip_ != nullptr;
}

void ScriptedMusicAnalyzer::Play() {
  if (!clip_) {
    LogWarning("Music analyzer: Play without a clip");
    return;
  }
  playing_ = true;
  paused_ = false;
  position_ = 0;
  lastTarget_ = -1;
  ++playCount_;
  ++pass_;
}

void ScriptedMusicAnalyzer::Stop() {
  ++pass_;
  playing_ = false;
  paused_ = false;
  position_ = 0;
  lastTarget_ = -1;
}

void ScriptedMusicAnalyzer::Pause() {
  if (playing_) paused_ = true;
}

void ScriptedMusicAnalyzer::UnPause() { paused_ = false; }

int ScriptedMusicAnalyzer::currentFrame() const { return static_cast<int>(std::floor(position_)); }

void ScriptedMusicAnalyzer::Update() {
  if (loadedPending_) {
    loadedPending_ = false;
    onSongLoaded.Raise();
  }
  if (!playing_ || paused_ || !clip_) return;
  // At 44100 Hz, pitch 1 and 1470 samples per frame this is 30 frames a second, so a 1/60 s tick
  // adds half a frame.
  position_ += Time::unscaledDeltaTime() * SampleRate() * pitch_ / kSamplesPerAnalysisFrame;
  const int total = totalFrames();
  if (position_ >= total) {
    // Cleared before the event, so a handler that calls Play keeps its new state.
    playing_ = false;
    position_ = total;
    onSongEnded.Raise();
    return;
  }
  const int frame = currentFrame();
  const unsigned pass = pass_;
  const double whole = std::floor(position_);
  onTimingUpdate.Raise(frame, static_cast<float>(position_ - whole));
  // The handlers may have stopped or restarted playback: that pass is over.
  if (!playing_ || pass_ != pass) return;
  const int target = frame + offset_;
  for (int f = lastTarget_ + 1; f <= target; ++f) {
    for (int band = 0; band < kOnsetBandCount; ++band) {
      for (const ScriptedOnset& o : onsets) {
        if (o.onset.index == f && static_cast<int>(o.band) == band) {
          onOnset.Raise(o.band, o.onset);
          if (!playing_ || pass_ != pass) return;
        }
      }
    }
  }
  // The early returns skip this, so a restarted pass keeps the -1 set by Play.
  lastTarget_ = target;
}

}  // namespace vt
