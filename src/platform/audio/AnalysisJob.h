#pragma once
// Runs AnalyzeClip on a worker thread for a clip the game is about to play.
// The main thread polls IsDone() once per frame and, when it turns true, takes
// the result and reports "song loaded"; Cancel() (or destroying the job) asks
// the worker to stop and waits for it, so a job never outlives its owner.
#include <future>
#include <memory>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OnsetAnalyzer.h"

namespace vt {

class AnalysisJob {
 public:
  AnalysisJob() = default;
  ~AnalysisJob();
  AnalysisJob(const AnalysisJob&) = delete;
  AnalysisJob& operator=(const AnalysisJob&) = delete;

  // Starts analysing `clip` (kept alive by the job); a running job is cancelled first.
  // A null clip makes a job that is done at once with an empty analysis.
  void Start(AudioClipPtr clip);
  // Asks the worker to stop and waits for it; the job then holds no result.
  void Cancel();

  bool IsRunning() const { return future_.valid() && !IsDone(); }
  bool IsDone() const;
  float Progress() const;
  // The analysis once done (and not cancelled), handed out once; none before.
  std::optional<SongAnalysis> TakeResult();

 private:
  std::shared_ptr<AnalysisControl> control_;
  std::future<SongAnalysis> future_;
};

}  // namespace vt
