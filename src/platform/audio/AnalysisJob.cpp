#include "platform/audio/AnalysisJob.h"

#include <chrono>
#include <string>
#include <system_error>

#include "platform/Log.h"

namespace vt {

AnalysisJob::~AnalysisJob() { Cancel(); }

void AnalysisJob::Start(AudioClipPtr clip) {
  Cancel();
  control_ = std::make_shared<AnalysisControl>();
  auto work = [clip = std::move(clip), control = control_]() {
    if (!clip) return SongAnalysis{};
    return AnalyzeClip(*clip, control.get());
  };
  try {
    future_ = std::async(std::launch::async, work);
  } catch (const std::system_error& e) {
    // No thread to be had: analyse here, so the song still loads (late rather than never).
    LogWarning(std::string("No worker thread for the song analysis (") + e.what() + "); analysing in place");
    std::promise<SongAnalysis> done;
    done.set_value(work());
    future_ = done.get_future();
  }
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
