/*
 * Simulates a card's queue with two running frame counters, consumed_ and rendered_, over a ring
 * of blocks. Start fills the ring, and Pump hands consumed stretches to the sink and renders a new
 * block whenever one has been used up.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>

namespace vt {

NullAudioDevice::NullAudioDevice(int sampleRate, int bufferFrames, int queueBlocks)
    : sampleRate_(std::max(1, sampleRate)),
      bufferFrames_(std::max(1, bufferFrames)),
      queueBlocks_(std::max(1, queueBlocks)),
      queue_(static_cast<std::size_t>(bufferFrames_) * queueBlocks_ * kChannels, 0.f) {}

bool NullAudioDevice::Start(AudioRenderer* renderer) {
  renderer_ = renderer;
  // Blocks start on multiples of the block size; a (re)started device begins
  // at the next boundary with its queue full.
  const std::int64_t boundary = (std::max(consumed_, rendered_) + bufferFrames_ - 1) / bufferFrames_ * bufferFrames_;
  // Both counters jump together, and Now() with them: with 512-frame blocks and 700 frames
  // counted, the device begins at 1024.
  consumed_ = rendered_ = boundary;
  while (renderer_ && rendered_ - consumed_ < static_cast<std::int64_t>(bufferFrames_) * queueBlocks_) RenderBlock();
  return renderer_ != nullptr;
}

void NullAudioDevice::Stop() { renderer_ = nullptr; }

void NullAudioDevice::RenderBlock() {
  const std::int64_t block = rendered_ / bufferFrames_;
  // With two blocks of 512, rendered_ 1536 is block 3 and goes to slot 1.
  float* dst = queue_.data() + static_cast<std::size_t>(block % queueBlocks_) * bufferFrames_ * kChannels;
  renderer_->Render(dst, bufferFrames_, static_cast<double>(rendered_) / sampleRate_);
  rendered_ += bufferFrames_;
}

void NullAudioDevice::Pump(std::int64_t frames) {
  if (!renderer_) {
    // consumed_ may pass rendered_ here, which is why Start takes the larger one.
    consumed_ += std::max<std::int64_t>(0, frames);
    return;
  }
  while (frames > 0) {
    if (rendered_ == consumed_) RenderBlock();
    const std::int64_t inBlock = consumed_ % bufferFrames_;
    // A take never crosses a block edge: from frame 300, 1000 frames go out as 212, 512 and 276.
    const int take = static_cast<int>(std::min<std::int64_t>(frames, bufferFrames_ - inBlock));
    const std::int64_t block = consumed_ / bufferFrames_;
    const float* src = queue_.data() + static_cast<std::size_t>(block % queueBlocks_) * bufferFrames_ * kChannels +
                       inBlock * kChannels;
    if (sink_) sink_(src, take, consumed_);
    consumed_ += take;
    frames -= take;
    // A whole block heard frees its slot: the device asks for the next one.
    if (consumed_ % bufferFrames_ == 0 &&
        rendered_ - consumed_ < static_cast<std::int64_t>(bufferFrames_) * queueBlocks_)
      RenderBlock();
  }
}

}  // namespace vt
