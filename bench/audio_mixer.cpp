// Cost of one audio callback: the mixer rendering a device block with the song
// resampled at pitch 1.1 (44.1 kHz stereo clip to a 48 kHz device) and a
// number of sound effects playing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundToolkit.h"
#include "services/SoundItems.h"

namespace {

vt::AudioClipPtr Song(double seconds) {
  auto clip = std::make_shared<vt::AudioClip>();
  clip->sampleRate = 44100;
  clip->channels = 2;
  clip->samples.resize(static_cast<std::size_t>(seconds * 44100) * 2);
  for (std::size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = 0.3f * std::sin(i * 0.01f);
  return clip;
}

void BM_MixerBlock(benchmark::State& state) {
  const int effects = static_cast<int>(state.range(0));
  auto output = vt::AudioOutput::OpenNull(48000, 512, 2);
  vt::MusicPlayer music(*output);
  music.SetClip(Song(600));
  music.SetPitch(1.1f);
  music.Play();
  vt::SoundToolkit toolkit(&output->mixer());
  vt::RegisterGameSoundItems(toolkit, 44100);
  std::vector<float> block(512 * 2);
  double heardAt = 0.0;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 64 == 0)
      for (int i = 0; i < effects; ++i) toolkit.Play("luckyspin", 50.f, 0.0);
    output->mixer().Render(block.data(), 512, heardAt);
    heardAt += 512.0 / 48000;
    benchmark::DoNotOptimize(block.data());
  }
  // 512 frames at 48 kHz are 10.7 ms of sound: the fraction of one core used
  // (printed with a time suffix by the counter formatter: 5ms reads 0.005).
  state.counters["core_fraction"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 512 / 48000, benchmark::Counter::kIsRate |
                                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixerBlock)->Arg(0)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
