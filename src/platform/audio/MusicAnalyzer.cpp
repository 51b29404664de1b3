#include "platform/audio/MusicAnalyzer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/audio/AnalysisEvents.h"

namespace vt {

struct MusicAnalyzer::Job {
  AudioClipPtr clip;
  std::shared_ptr<SongAnalysis> result;
  AnalysisControl control;
  std::atomic<bool> done{false};
  std::thread worker;
};

MusicAnalyzer::MusicAnalyzer(AudioOutput& output)
    : player_(output),
      analyze_([](const AudioClip& clip, AnalysisControl* control) { return AnalyzeClip(clip, control); }) {}

MusicAnalyzer::MusicAnalyzer(AudioOutput& output, AnalyzeFunction analyze)
    : player_(output),
      analyze_([analyze = std::move(analyze)](const AudioClip& clip, AnalysisControl*) {
        return analyze ? analyze(clip) : SongAnalysis{};
      }) {}

MusicAnalyzer::~MusicAnalyzer() {
  for (AnalysisEvents* events : events_) events->Detached();
  for (auto& job : jobs_) job->control.cancel.store(true);
  for (auto& job : jobs_)
    if (job->worker.joinable()) job->worker.join();
}

void MusicAnalyzer::Attach(AnalysisEvents* events) { events_.push_back(events); }

void MusicAnalyzer::Detach(AnalysisEvents* events) { std::erase(events_, events); }

void MusicAnalyzer::SetAudioClip(AudioClipPtr clip) {
  if (clip && clip == clip_ && loaded_) {
    player_.SetClip(clip);  // stops; the mixer keeps the clip
    loadedPending_ = true;
    return;
  }
  clip_ = clip;
  loaded_ = false;
  loadedPending_ = false;
  analysis_.reset();
  player_.Stop();
  if (!clip) return;
  if (!player_.SetClip(clip)) {
    LogWarning("Song \"" + clip->name + "\" cannot play");
    return;
  }
  if (!jobs_.empty() && jobs_.back()->clip == clip) return;  // already being analysed
  for (auto& stale : jobs_) stale->control.cancel.store(true);
  auto job = std::make_unique<Job>();
  job->clip = clip;
  Job* raw = job.get();
  raw->worker = std::thread([raw, analyze = analyze_] {
    auto result = std::make_shared<SongAnalysis>();
    try {
      *result = analyze(*raw->clip, &raw->control);
    } catch (const std::exception& error) {
      LogError(std::string("Song analysis failed: ") + error.what());
    }
    raw->result = std::move(result);
    raw->done.store(true, std::memory_order_release);
  });
  jobs_.push_back(std::move(job));
}

void MusicAnalyzer::ReapJobs() {
  for (std::size_t i = 0; i < jobs_.size();) {
    Job& job = *jobs_[i];
    const bool wanted = waitForAnalysis_ && job.clip == clip_ && !loaded_ && !job.control.cancel.load();
    if (!wanted && !job.done.load(std::memory_order_acquire)) {
      ++i;
      continue;
    }
    job.worker.join();
    if (job.clip == clip_ && !loaded_ && !job.control.cancel.load()) {
      analysis_ = std::move(job.result);
      loaded_ = true;
      loadedPending_ = true;
      LogInfo("Song \"" + clip_->name + "\" analysed: " + std::to_string(clip_->TotalAnalysisFrames()) + " frames");
    }
    jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void MusicAnalyzer::Play() {
  if (!loaded_) {
    LogWarning("Play asked before the song loaded");
    return;
  }
  player_.Play();
}

void MusicAnalyzer::Stop() { player_.Stop(); }
void MusicAnalyzer::Pause() { player_.Pause(); }
void MusicAnalyzer::UnPause() { player_.UnPause(); }

double MusicAnalyzer::HeardPosition() const {
  const double position = player_.Position();
  if (heardOffset_ == 0.0 || !clip_) return position;
  // Real seconds of the song at its pitch, in clip sample frames.
  const double shift = heardOffset_ * clip_->sampleRate * static_cast<double>(player_.Pitch());
  return std::max(0.0, position - shift);
}

int MusicAnalyzer::currentFrame() const {
  const int total = totalFrames();
  if (total <= 0) return 0;
  const int frame = static_cast<int>(HeardPosition() / kSamplesPerAnalysisFrame);
  return std::clamp(frame, 0, total - 1);
}

float MusicAnalyzer::interpolation() const {
  const double frames = HeardPosition() / kSamplesPerAnalysisFrame;
  const double into = frames - currentFrame();
  return static_cast<float>(std::clamp(into, 0.0, 1.0));
}

void MusicAnalyzer::Tick(double /*realDeltaSeconds*/) {
  // The clock reads the device, not the frame time: the frame's length only
  // decides how often reports come.
  ReapJobs();
  if (loadedPending_) {
    loadedPending_ = false;
    onSongLoaded.Raise();
  }
  player_.Update();
  const std::uint64_t pass = player_.Pass();
  const bool ended = player_.HasEnded() && endedPass_ != pass;
  if (!isPlaying() && !ended) return;
  const int frame = currentFrame();
  const float into = interpolation();
  dispatching_.assign(events_.begin(), events_.end());  // a handler may drop a provider
  for (AnalysisEvents* provider : dispatching_) {
    if (std::find(events_.begin(), events_.end(), provider) == events_.end()) continue;
    provider->Dispatch(frame, into);
    if (player_.Pass() != pass) return;  // a handler stopped or restarted the song
  }
  if (ended) {
    endedPass_ = pass;
    onSongEnded.Raise();
  }
}

}  // namespace vt
