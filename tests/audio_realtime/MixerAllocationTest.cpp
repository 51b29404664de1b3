// The audio callback must never allocate or free: this program replaces the
// global allocator with one that counts calls made while a render is running
// on the counting thread. (Its own program, so no other test sees the
// replacement.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundToolkit.h"
#include "services/SoundItems.h"

namespace {
thread_local bool counting = false;
thread_local int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  if (counting && p) ++allocations;
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  if (counting && p) ++allocations;
  std::free(p);
}

namespace vt {
namespace {

TEST(MixerRealtime, RenderingAllocatesNothingThroughPlayPitchPauseEffectsAndClipChanges) {
  auto output = AudioOutput::OpenNull(48000, 512, 2);
  NullAudioDevice& device = *output->nullDevice();
  MusicPlayer music(*output);
  SoundToolkit toolkit(&output->mixer());
  RegisterGameSoundItems(toolkit, 44100);
  auto song = std::make_shared<AudioClip>();
  song->sampleRate = 44100;
  song->channels = 2;
  song->samples.assign(44100 * 2 * 20, 0.1f);
  auto other = std::make_shared<AudioClip>(*song);

  auto pump = [&](int frames) {
    counting = true;
    device.Pump(frames);
    counting = false;
    EXPECT_EQ(allocations, 0);
    allocations = 0;
  };
  music.SetClip(song);
  music.Play();
  pump(48000);
  music.SetPitch(1.1f);
  for (int i = 0; i < 40; ++i) toolkit.Play("luckyspin");
  pump(48000);
  music.Pause();
  toolkit.StopAll();
  pump(4800);
  music.UnPause();
  music.SetClip(other);  // the old clip's resampler goes back to the main thread
  music.Play();
  pump(48000);
  music.Update();  // frees what the voice handed back, on this side
  pump(48000);
}

}  // namespace
}  // namespace vt
