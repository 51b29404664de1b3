// Cost of building a play's level from a song's analysis, paid at every play
// start (the analysis itself comes from the cache). The song is the built-in
// "Neon Drive" (150 s), or VT_BENCH_SONG:
//   BuildLevel/<level>        the level's nodes, the pulse guessed from the onsets
//   PlayableAnalysis/<level>  the same with the lanes planned, as a play asks for it
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "ingame/PlayableLevel.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "music/LevelBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/Log.h"

namespace {

const vt::SongAnalysis* Analysis(benchmark::State& state) {
  static const vt::SongAnalysis analysis = [] {
    vt::SetLogToStderr(false);
    const char* song = std::getenv("VT_BENCH_SONG");
    const std::string path = song ? song : std::string(VT_BINARY_DIR) + "/generated/songs/neon_drive.ogg";
    std::string error;
    const vt::AudioClipPtr clip = vt::LoadAudioClip(path, &error);
    return clip ? vt::AnalyzeClip(*clip) : vt::SongAnalysis{};
  }();
  if (analysis.totalFrames == 0) state.SkipWithError("no song to analyse");
  return analysis.totalFrames ? &analysis : nullptr;
}

void BuildLevel(benchmark::State& state) {
  const vt::SongAnalysis* analysis = Analysis(state);
  if (!analysis) return;
  for (auto _ : state) {
    vt::Level level = vt::BuildLevel(*analysis, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(level.nodes.data());
  }
}

void PlayableAnalysis(benchmark::State& state) {
  const vt::SongAnalysis* analysis = Analysis(state);
  if (!analysis) return;
  for (auto _ : state) {
    vt::SongAnalysis playable = vt::PlayableAnalysis(*analysis, static_cast<int>(state.range(0)), 7);
    benchmark::DoNotOptimize(playable.onsets.data());
  }
}

}  // namespace

BENCHMARK(BuildLevel)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayableAnalysis)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
