#include "platform/audio/AudioOutput.h"

#include "platform/Log.h"

namespace vt {

AudioOutput::AudioOutput(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)), mixer_(std::make_unique<Mixer>(device_->SampleRate())) {
  if (!device_->Start(mixer_.get())) LogWarning("Audio device " + device_->Name() + " did not start");
}

AudioOutput::~AudioOutput() { device_->Stop(); }

void AudioOutput::Advance(double realSeconds) {
  NullAudioDevice* null = nullDevice();
  if (!null || realSeconds <= 0.0) return;
  carry_ += realSeconds * null->SampleRate();
  const auto frames = static_cast<std::int64_t>(carry_);
  carry_ -= static_cast<double>(frames);
  null->Pump(frames);
}

std::unique_ptr<AudioOutput> AudioOutput::Open(const AudioDeviceOptions& options) {
  auto device = OpenAudioDevice(options);
  if (!device) return nullptr;
  return std::make_unique<AudioOutput>(std::move(device));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenNull(int sampleRate, int bufferFrames, int queueBlocks) {
  return std::make_unique<AudioOutput>(std::make_unique<NullAudioDevice>(sampleRate, bufferFrames, queueBlocks));
}

}  // namespace vt
