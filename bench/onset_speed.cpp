// Cost of analysing a song next to the cost of decoding it. Run with
// VT_BENCH_SONG=path/to/song.mp3 (tools/onset-evalset --song 180 DIR writes a
// 3-minute 44.1 kHz stereo one):
//   RawDecode          libsndfile alone, into a preallocated buffer
//   LoadAudioClip      the game's decode (libsndfile, checks, one copy of the song)
//   DecodeAndAnalyze   LoadAudioClip plus every band's onsets
//   AnalyzeOnly        the onsets of an already decoded clip
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/OnsetAnalyzer.h"

namespace {

const char* Song(benchmark::State& state) {
  const char* path = std::getenv("VT_BENCH_SONG");
  if (!path) state.SkipWithError("set VT_BENCH_SONG to a song file");
  vt::SetLogToStderr(false);
  return path;
}

void RawDecode(benchmark::State& state) {
  const char* path = Song(state);
  if (!path) return;
  for (auto _ : state) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path, SFM_READ, &info);
    if (!file) {
      state.SkipWithError("cannot open the song");
      return;
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames) * info.channels);
    const sf_count_t got = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    benchmark::DoNotOptimize(got);
    benchmark::DoNotOptimize(samples.data());
  }
}

void LoadAudioClip(benchmark::State& state) {
  const char* path = Song(state);
  if (!path) return;
  for (auto _ : state) {
    std::string error;
    vt::AudioClipPtr clip = vt::LoadAudioClip(path, &error);
    benchmark::DoNotOptimize(clip.get());
  }
}

void DecodeAndAnalyze(benchmark::State& state) {
  const char* path = Song(state);
  if (!path) return;
  for (auto _ : state) {
    std::string error;
    vt::AudioClipPtr clip = vt::LoadAudioClip(path, &error);
    vt::SongAnalysis analysis = vt::AnalyzeClip(*clip);
    benchmark::DoNotOptimize(analysis.onsets.data());
  }
}

void AnalyzeOnly(benchmark::State& state) {
  const char* path = Song(state);
  if (!path) return;
  std::string error;
  vt::AudioClipPtr clip = vt::LoadAudioClip(path, &error);
  for (auto _ : state) {
    vt::SongAnalysis analysis = vt::AnalyzeClip(*clip);
    benchmark::DoNotOptimize(analysis.onsets.data());
  }
}

BENCHMARK(RawDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(LoadAudioClip)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(DecodeAndAnalyze)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(AnalyzeOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
