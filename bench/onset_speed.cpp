// Cost of analysing a song next to the cost of decoding it. Run with
// VT_BENCH_SONG=path/to/song.mp3 (tools/onset-evalset --song 180 DIR writes a
// 3-minute 44.1 kHz stereo one):
//   RawDecode          libsndfile alone, into a preallocated buffer
//   LoadAudioClip      the game's decode (libsndfile, checks, one copy of the song)
//   DecodeAndAnalyze   LoadAudioClip plus every band's onsets
//   AnalyzeOnly        the onsets and beat grid of an already decoded clip
//   AnalyzePeakHeap    the same, reporting the most heap the analysis held
//                      at once beyond the clip (counter peak_MB)
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "HeapPeak.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "platform/audio/AudioClip.h"
#include "platform/Log.h"

namespace {

const char* Song(benchmark::State& state) {
  const char* path = std::getenv("VT_BENCH_SONG");
  if (!path) state.SkipWithError("set VT_BENCH_SONG to a song file");
  vt::SetLogToStderr(false);
  return path;
}

// The decoded song, or none (and the benchmark skipped) when it does not decode.
vt::AudioClipPtr DecodedSong(benchmark::State& state, const char* path) {
  std::string error;
  vt::AudioClipPtr clip = vt::LoadAudioClip(path, &error);
  if (!clip) state.SkipWithError(error.c_str());
  return clip;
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
    const vt::AudioClipPtr clip = DecodedSong(state, path);
    if (!clip) return;
    vt::SongAnalysis analysis = vt::AnalyzeClip(*clip);
    benchmark::DoNotOptimize(analysis.onsets.data());
  }
}

void AnalyzeOnly(benchmark::State& state) {
  const char* path = Song(state);
  if (!path) return;
  const vt::AudioClipPtr clip = DecodedSong(state, path);
  if (!clip) return;
  for (auto _ : state) {
    vt::SongAnalysis analysis = vt::AnalyzeClip(*clip);
    benchmark::DoNotOptimize(analysis.onsets.data());
  }
}

void AnalyzePeakHeap(benchmark::State& state) {
  const char* path = Song(state);
  if (!path) return;
  const vt::AudioClipPtr clip = DecodedSong(state, path);
  if (!clip) return;
  long long peak = 0;
  for (auto _ : state) {
    ResetHeapPeak();
    vt::SongAnalysis analysis = vt::AnalyzeClip(*clip);
    peak = std::max(peak, HeapPeakBytes());
    benchmark::DoNotOptimize(analysis.onsets.data());
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

BENCHMARK(RawDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(LoadAudioClip)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(DecodeAndAnalyze)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(AnalyzeOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(AnalyzePeakHeap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
