#pragma once
// The music-analysis component's core: takes the song's clip, analyses it off
// the main thread, plays it through the mixer and reports, from Tick on the
// main thread:
//   onSongLoaded  once the assigned clip is analysed and can play;
//   onSongEnded   once per pass, when playback has been heard past the last frame.
// currentFrame counts analysis frames of kSamplesPerAnalysisFrame clip samples
// and follows what the player hears (MusicPlayer). Event providers
// (AnalysisEvents) attached to it get their timing and onset reports from the
// same Tick, before onSongEnded. Failures are logged, never thrown.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/Onset.h"
#include "platform/audio/OnsetAnalyzer.h"
#include "platform/audio/Subscribers.h"

namespace vt {

class AnalysisEvents;

class MusicAnalyzer {
 public:
  using AnalyzeFunction = std::function<SongAnalysis(const AudioClip&)>;

  // Analyses with the game's onset analyzer (AnalyzeClip).
  explicit MusicAnalyzer(AudioOutput& output);
  // `analyze` runs on a worker thread, once per newly assigned clip.
  MusicAnalyzer(AudioOutput& output, AnalyzeFunction analyze);
  ~MusicAnalyzer();  // cancels a running analysis and waits for its worker
  MusicAnalyzer(const MusicAnalyzer&) = delete;
  MusicAnalyzer& operator=(const MusicAnalyzer&) = delete;

  // `audioClip`: assigning stops playback and starts loading. The same clip
  // again keeps its analysis and is reported loaded on the next Tick (and can
  // play at once).
  void SetAudioClip(AudioClipPtr clip);
  const AudioClipPtr& audioClip() const { return clip_; }
  bool isLoaded() const { return loaded_; }

  void Play();     // from the beginning; ignored (logged) before the clip has loaded
  void Stop();
  void Pause();
  void UnPause();  // resumes where it paused
  float pitch() const { return player_.Pitch(); }
  void SetPitch(float pitch) { player_.SetPitch(pitch); }
  float volume() const { return player_.Volume(); }
  void SetVolume(float volume) { player_.SetVolume(volume); }

  // A pass is playing (started, not paused, not stopped, not ended).
  bool isPlaying() const { return player_.IsActive() && !player_.IsPaused(); }
  bool isPaused() const { return player_.IsPaused(); }
  int currentFrame() const;
  float interpolation() const;   // 0..1 within currentFrame
  // The player's audio offset: the frame clock (currentFrame, interpolation,
  // the timing and onset reports) follows the song `seconds` of real time
  // later than the output reports it heard (earlier when negative), never
  // before the song's start. The one place the offset applies.
  void SetHeardOffset(double seconds) { heardOffset_ = seconds; }
  double heardOffset() const { return heardOffset_; }
  int totalFrames() const { return clip_ ? clip_->TotalAnalysisFrames() : 0; }
  // Analysis of the loaded clip, null before.
  const SongAnalysis* analysis() const { return loaded_ ? analysis_.get() : nullptr; }
  // Changes with every Play and Stop: reports belong to one pass.
  std::uint64_t pass() const { return player_.Pass(); }

  Subscribers<> onSongLoaded;
  Subscribers<> onSongEnded;

  // Once per engine frame on the main thread.
  void Tick(double realDeltaSeconds);

  // Headless runs on a simulated clock: the next Tick after an assignment
  // waits for the analysis, so the song loads on the same frame every run.
  void SetWaitForAnalysis(bool wait) { waitForAnalysis_ = wait; }

 private:
  friend class AnalysisEvents;
  struct Job;
  void Attach(AnalysisEvents* events);
  void Detach(AnalysisEvents* events);
  void ReapJobs();

  using Analyze = std::function<SongAnalysis(const AudioClip&, AnalysisControl*)>;
  MusicPlayer player_;
  Analyze analyze_;
  AudioClipPtr clip_;
  std::shared_ptr<const SongAnalysis> analysis_;
  bool loaded_ = false;
  bool loadedPending_ = false;
  bool waitForAnalysis_ = false;
  double heardOffset_ = 0.0;
  double HeardPosition() const;
  std::uint64_t endedPass_ = 0;
  std::vector<std::unique_ptr<Job>> jobs_;  // the last one is the current clip's
  std::vector<AnalysisEvents*> events_;
  std::vector<AnalysisEvents*> dispatching_;  // this tick's providers, kept to spare an allocation
};

}  // namespace vt
