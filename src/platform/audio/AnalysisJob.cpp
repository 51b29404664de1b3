#include "platform/audio/AnalysisJob.h"

#include <chrono>

namespace vt {

AnalysisJob::~AnalysisJob() { Cancel(); }

void AnalysisJob::Start(AudioClipPtr clip) {
  Cancel();
  control_ = std::make_shared<AnalysisControl>();
  future_ = std::async(std::launch::async, [clip = std::move(clip), control = control_]() {
    if (!clip) return SongAnalysis{};
    return AnalyzeClip(*clip, control.get());
  });
}

void AnalysisJob::Cancel() {
  if (!future_.valid()) return;
  control_->cancel.store(true);
  future_.wait();
  future_ = {};
  control_.reset();
}

bool AnalysisJob::IsDone() const {
  return future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

float AnalysisJob::Progress() const {
  if (!control_) return 0.f;
  return IsDone() ? 1.f : control_->progress.load();
}

std::optional<SongAnalysis> AnalysisJob::TakeResult() {
  if (!IsDone()) return std::nullopt;
  SongAnalysis result = future_.get();
  control_.reset();
  return result;
}

}  // namespace vt
