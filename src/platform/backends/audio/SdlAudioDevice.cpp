// SDL2 audio output: float stereo through a callback. SDL tells nothing about
// latency, so a block is taken to be heard once the device buffer we were
// given has played out in front of it.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/Log.h"
#include "platform/backends/audio/AlsaMessages.h"

namespace vt {

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class SdlAudioDevice final : public AudioDevice {
 public:
  ~SdlAudioDevice() override {
    Stop();
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Opens on the current driver; false (logged) on failure.
  bool Open(const AudioDeviceOptions& options, bool ownsSubsystem) {
    ownsSubsystem_ = ownsSubsystem;
    SDL_AudioSpec want{};
    want.freq = options.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = static_cast<Uint16>(options.bufferFrames);
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                              SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id_ == 0) {
      LogWarning(std::string("Audio device did not open: ") + SDL_GetError());
      return false;
    }
    sampleRate_ = have.freq;
    bufferFrames_ = have.samples;
    const char* driver = SDL_GetCurrentAudioDriver();
    name_ = std::string("sdl:") + (driver ? driver : "?");
    LogInfo("Audio output " + name_ + " at " + std::to_string(sampleRate_) + " Hz, " +
            std::to_string(bufferFrames_) + " frames per block");
    return true;
  }

  bool Start(AudioRenderer* renderer) override {
    renderer_.store(renderer, std::memory_order_release);
    SDL_PauseAudioDevice(id_, 0);
    return true;
  }

  void Stop() override {
    if (id_ != 0) {
      SDL_PauseAudioDevice(id_, 1);
      SDL_LockAudioDevice(id_);
      renderer_.store(nullptr, std::memory_order_release);
      SDL_UnlockAudioDevice(id_);
    }
  }

  int SampleRate() const override { return sampleRate_; }
  int BufferFrames() const override { return bufferFrames_; }
  int LatencyFrames() const override { return bufferFrames_; }
  double Now() const override { return SteadySeconds(); }
  std::string Name() const override { return name_; }

 private:
  static void Callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<SdlAudioDevice*>(userdata);
    const int frames = len / static_cast<int>(sizeof(float) * kChannels);
    AudioRenderer* renderer = self->renderer_.load(std::memory_order_acquire);
    if (!renderer) {
      SDL_memset(stream, 0, static_cast<std::size_t>(len));
      return;
    }
    const double heardAt = SteadySeconds() + static_cast<double>(self->LatencyFrames()) / self->sampleRate_;
    renderer->Render(reinterpret_cast<float*>(stream), frames, heardAt);
  }

  SDL_AudioDeviceID id_ = 0;
  bool ownsSubsystem_ = false;
  int sampleRate_ = 0;
  int bufferFrames_ = 0;
  std::string name_;
  std::atomic<AudioRenderer*> renderer_{nullptr};
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options) {
  RouteAlsaMessagesToLog();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    auto device = std::make_unique<SdlAudioDevice>();
    if (device->Open(options, true)) return device;
    device.reset();  // quits the subsystem it took
  } else {
    LogWarning(std::string("SDL audio did not start: ") + SDL_GetError());
  }
  if (options.allowDummy) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      auto device = std::make_unique<SdlAudioDevice>();
      if (device->Open(options, true)) return device;
    } else {
      LogWarning(std::string("SDL dummy audio did not start: ") + SDL_GetError());
    }
  }
  if (options.allowNull) {
    LogWarning("No audio device: sound is silent");
    return std::make_unique<NullAudioDevice>(options.sampleRate, options.bufferFrames);
  }
  LogError("No audio device could be opened");
  return nullptr;
}

}  // namespace vt
