#include "platform/audio/PendingClip.h"

#include <utility>

namespace vt {

PendingClip::PendingClip(WorkerPool& workers, std::filesystem::path file)
    : file_(std::move(file)), work_(workers, [file = file_](std::stop_token) {
        Decoded decoded;
        decoded.clip = LoadAudioClip(file, &decoded.error);
        return decoded;
      }) {}

PendingClip::PendingClip(AudioClipPtr clip) : clip_(std::move(clip)) {
  if (clip_) file_ = clip_->source;
}

void PendingClip::TakeIfDone() {
  if (!work_.valid() || !work_.IsDone()) return;
  std::optional<Decoded> decoded = work_.Take();
  if (!decoded) {
    error_ = file_.filename().string() + " could not be decoded";
    return;
  }
  clip_ = std::move(decoded->clip);
  error_ = std::move(decoded->error);
  if (!clip_ && error_.empty()) error_ = file_.filename().string() + " could not be decoded";
}

AudioClipPtr PendingClip::Poll() {
  TakeIfDone();
  return clip_;
}

bool PendingClip::IsDecoding() {
  TakeIfDone();
  return work_.valid();
}

}  // namespace vt
