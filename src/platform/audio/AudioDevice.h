#pragma once
// The audio output device behind one plain interface: it pulls interleaved
// float stereo from an AudioRenderer, one block at a time, and stamps each
// block with the device-clock time at which its first frame will be heard.
// Implementations: SDL2 (a real card or SDL's dummy driver, see OpenAudioDevice)
// and NullAudioDevice, whose consumption is driven by explicit Pump calls.
#include <cstdint>
#include <memory>
#include <string>

namespace vt {

class AudioRenderer {
 public:
  virtual ~AudioRenderer() = default;
  // Fills `frames` stereo frames (2 * frames floats) at `out`. Called on the
  // device's thread; must not block or allocate. `heardAt` is in the device's
  // clock (AudioDevice::Now) and says when out[0] reaches the speaker.
  virtual void Render(float* out, int frames, double heardAt) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts pulling from `renderer`, which must outlive the device or a Stop().
  virtual bool Start(AudioRenderer* renderer) = 0;
  virtual void Stop() = 0;
  virtual int SampleRate() const = 0;
  static constexpr int kChannels = 2;
  // Frames per block the device asks for.
  virtual int BufferFrames() const = 0;
  // Frames between a block being rendered and its first frame being heard.
  virtual int LatencyFrames() const = 0;
  // The clock the blocks are stamped in, seconds.
  virtual double Now() const = 0;
  virtual std::string Name() const = 0;
};

struct AudioDeviceOptions {
  int sampleRate = 48000;     // asked for; the device may give another
  int bufferFrames = 512;
  bool allowDummy = true;     // fall back to SDL's dummy driver when no card opens
  bool allowNull = true;      // and then to a NullAudioDevice nobody pumps
};

// Opens SDL audio (the driver in SDL_AUDIODRIVER or SDL's choice), then the
// dummy driver, then a null device, as the options allow. Returns null and
// logs only when nothing could be opened.
std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options);

}  // namespace vt
