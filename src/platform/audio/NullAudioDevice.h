#pragma once
// An audio device without hardware, for tests and headless runs: nothing is
// consumed until Pump(frames) says so. Like a real card it keeps `queueBlocks`
// blocks of `bufferFrames` rendered ahead of what it has consumed, and asks for
// a new block each time one has been consumed. Its clock is its consumption:
// Now() = ConsumedFrames() / SampleRate(), so what it has consumed is exactly
// what a listener would have heard.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace vt {

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(int sampleRate = 48000, int bufferFrames = 512, int queueBlocks = 2);

  bool Start(AudioRenderer* renderer) override;
  void Stop() override;
  int SampleRate() const override { return sampleRate_; }
  int BufferFrames() const override { return bufferFrames_; }
  int LatencyFrames() const override { return bufferFrames_ * queueBlocks_; }
  double Now() const override { return static_cast<double>(consumed_) / sampleRate_; }
  std::string Name() const override { return "null"; }

  // Consumes `frames` frames (rendering blocks as the queue drains). Does
  // nothing but count when not started.
  void Pump(std::int64_t frames);
  std::int64_t ConsumedFrames() const { return consumed_; }
  std::int64_t RenderedFrames() const { return rendered_; }

  // Sees every consumed stretch: stereo samples, frame count, index of the
  // first frame in the device's output.
  using Sink = std::function<void(const float* stereo, int frames, std::int64_t firstFrame)>;
  void SetSink(Sink sink) { sink_ = std::move(sink); }

 private:
  void RenderBlock();

  int sampleRate_;
  int bufferFrames_;
  int queueBlocks_;
  AudioRenderer* renderer_ = nullptr;
  std::vector<float> queue_;   // ring of queueBlocks_ blocks
  std::int64_t consumed_ = 0;
  std::int64_t rendered_ = 0;
  Sink sink_;
};

}  // namespace vt
