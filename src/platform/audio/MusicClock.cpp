#include "platform/audio/MusicClock.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {
// Blocks kept: more than any device queues ahead.
constexpr std::size_t kKeptBlocks = 512;
// Share of each new observation taken into the anchor: callback jitter is
// averaged out over a few blocks.
constexpr double kSmoothing = 0.1;
}  // namespace

MusicClock::MusicClock(int outputRate) : outputRate_(std::max(1, outputRate)) {}

void MusicClock::Add(const MixBlock& block) {
  const double observed = static_cast<double>(block.outStart) - block.heardAt * outputRate_;
  // A jump of more than a few blocks is a new timeline (device restarted, the
  // callback starved): follow it at once instead of gliding.
  const double jump = std::max(2048.0, 4.0 * block.frames);
  if (!synced_ || std::abs(observed - offset_) > jump) {
    offset_ = observed;
    synced_ = true;
  } else {
    offset_ += (observed - offset_) * kSmoothing;
  }
  if (!blocks_.empty() && block.outStart < blocks_.back().outStart) blocks_.clear();
  if (blocks_.capacity() < kKeptBlocks + 1) blocks_.reserve(kKeptBlocks + 1);
  blocks_.push_back(block);
  if (blocks_.size() > kKeptBlocks) blocks_.erase(blocks_.begin(), blocks_.end() - kKeptBlocks);
}

MusicClock::Reading MusicClock::Read(double now) {
  Reading reading;
  if (blocks_.empty()) return reading;
  const MixBlock& last = blocks_.back();
  const double renderedEnd = static_cast<double>(last.outStart + last.frames);
  double out = now * outputRate_ + offset_;
  out = std::clamp(out, static_cast<double>(blocks_.front().outStart), renderedEnd);
  out = std::max(out, std::min(lastOut_, renderedEnd));
  lastOut_ = out;

  // The block sounding now: the last one starting at or before `out`.
  auto it = std::upper_bound(blocks_.begin(), blocks_.end(), out,
                             [](double value, const MixBlock& b) { return value < static_cast<double>(b.outStart); });
  const MixBlock& block = it == blocks_.begin() ? blocks_.front() : *std::prev(it);
  const double into = std::clamp(out - static_cast<double>(block.outStart), 0.0, static_cast<double>(block.frames));
  reading.valid = true;
  reading.pass = block.pass;
  reading.state = block.state;
  reading.songFrame = block.srcStart + into * block.srcPerOut;
  reading.outFrame = out;
  return reading;
}

}  // namespace vt
