#pragma once
// The game's one audio output: a device and the mixer it pulls from, started
// together and stopped before the mixer goes. Main thread owns it.
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"

namespace vt {

class AudioOutput {
 public:
  // Takes a device that has not been started; starts it on the mixer.
  explicit AudioOutput(std::unique_ptr<AudioDevice> device);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // SDL (card, then dummy driver), then a null device; null when none opened.
  static std::unique_ptr<AudioOutput> Open(const AudioDeviceOptions& options = {});
  // A null device for tests and headless runs.
  static std::unique_ptr<AudioOutput> OpenNull(int sampleRate = 48000, int bufferFrames = 512, int queueBlocks = 2);

  AudioDevice& device() { return *device_; }
  const AudioDevice& device() const { return *device_; }
  Mixer& mixer() { return *mixer_; }
  // Headless runs: a null device consumes `realSeconds` of sound (fractions of
  // a frame carried over); a real device runs by itself and ignores this.
  void Advance(double realSeconds);

  // The device as a NullAudioDevice, or null for a real one.
  NullAudioDevice* nullDevice() { return dynamic_cast<NullAudioDevice*>(device_.get()); }

 private:
  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<Mixer> mixer_;
  double carry_ = 0.0;
};

}  // namespace vt
