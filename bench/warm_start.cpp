// What a play of a long song costs before its first frame, and what the
// song costs to hold. The song is VT_BENCH_SONG, else a 4-minute recording
// of the evaluation set (/work/evalset/real/ambient-inevitable.ogg, 248 s,
// 44.1 kHz stereo ogg; see tools/evalset):
//   FirstPlayFrame/0   warm analysis cache, the song decoded before the play's
//                      scene opens (ClipLoad::Now): the time from choosing the
//                      song to the first frame of the play's scene
//   FirstPlayFrame/1   the same with the song decoding while the start prompt
//                      shows (ClipLoad::InScene, what `play` and the screens do)
//                      Both report to_playing_ms: from choosing the song to
//                      the pass playing, the prompt touched on the first frame.
//   DecodeAndAnalyzePeak  the whole-song decode and analysis of a cold start:
//                      the most heap held at once (peak_heap_MB) and the
//                      process's peak RSS after it (peak_rss_MB)
//   WarmAnalysisRead/1 a warm play's analysis: the file's key from its record
//                      and the built level read from the cache
//   WarmAnalysisRead/0 as a warm play read it before levels were cached: the
//                      decoded samples hashed for the key, the analysis read
//                      and the level built
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "BenchHome.h"
#include "HeapPeak.h"
#include "core/GameEventManager.h"
#include "ingame/GameManager.h"
#include "ingame/NoteController.h"
#include "ingame/PlayableLevel.h"
#include "music/AnalysisCache.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string SongPath(benchmark::State& state) {
  vt::SetLogToStderr(false);
  const char* given = std::getenv("VT_BENCH_SONG");
  const std::string path = given ? given : "/work/evalset/real/ambient-inevitable.ogg";
  if (!std::filesystem::exists(path)) state.SkipWithError(("no song at " + path).c_str());
  return path;
}

bool InGame() {
  vt::Scene* scene = vt::SceneManager::GetActiveScene();
  return scene && scene->name() == vt::GameManager::INGAME_SCENE && vt::NoteController::GetInstance();
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void FirstPlayFrame(benchmark::State& state) {
  const std::string song = SongPath(state);
  if (song.empty() || !std::filesystem::exists(song)) return;
  const vt::ClipLoad load = state.range(0) == 0 ? vt::ClipLoad::Now : vt::ClipLoad::InScene;
  auto session = vt::bench::OpenReturningPlayersHome();
  if (!session) {
    state.SkipWithError("no session");
    return;
  }
  double toPlaying = 0;
  int rounds = 0;
  // The first round fills the cache with the analysis and the level.
  for (int warmup = 0; warmup < 1; ++warmup) {
    std::string error;
    session->StartOwnMusicPlay(song, 1, &error, {}, load);
    for (int i = 0; i < 10 && !InGame(); ++i) session->engine().Step(1, 1.0 / 60);
    vt::GameEventManager::StartRhythm.Invoke();
    for (int i = 0; i < 3000 && !vt::NoteController::GetInstance()->isPlaying; ++i) {
      session->engine().Step(1, 1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  for (auto _ : state) {
    vt::SceneManager::LoadScene(vt::HOME_SCENE);
    session->engine().Step(2, 1.0 / 60);
    std::string error;
    const auto chosen = Clock::now();
    if (!session->StartOwnMusicPlay(song, 1, &error, {}, load)) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (int i = 0; i < 10 && !InGame(); ++i) session->engine().Step(1, 1.0 / 60);
    const auto firstFrame = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(firstFrame - chosen).count());
    vt::GameEventManager::StartRhythm.Invoke();
    while (!vt::NoteController::GetInstance()->isPlaying && Clock::now() - chosen < std::chrono::seconds(30)) {
      session->engine().Step(1, 1.0 / 60);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    toPlaying += Ms(Clock::now() - chosen);
    ++rounds;
  }
  state.counters["to_playing_ms"] = toPlaying / std::max(rounds, 1);
}
BENCHMARK(FirstPlayFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void DecodeAndAnalyzePeak(benchmark::State& state) {
  const std::string song = SongPath(state);
  if (!std::filesystem::exists(song)) return;
  long long peak = 0;
  for (auto _ : state) {
    ResetHeapPeak();
    std::string error;
    vt::AudioClipPtr clip = vt::LoadAudioClip(song, &error);
    if (!clip) {
      state.SkipWithError(error.c_str());
      return;
    }
    benchmark::DoNotOptimize(vt::AnalyzeClip(*clip).totalFrames);
    clip.reset();
    peak = std::max(peak, HeapPeakBytes());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_heap_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(DecodeAndAnalyzePeak)->Unit(benchmark::kMillisecond)->Iterations(2);

void WarmAnalysisRead(benchmark::State& state) {
  const std::string song = SongPath(state);
  if (!std::filesystem::exists(song)) return;
  std::string error;
  const vt::AudioClipPtr clip = vt::LoadAudioClip(song, &error);
  if (!clip) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::filesystem::path dir = vt::bench::MakeTempDir("vt-bench-warm-XXXXXX");
  const vt::AnalysisCache cache(dir);
  vt::AudioClip samplesOnly = *clip;
  samplesOnly.source.clear();
  const bool levelsCached = state.range(0) == 1;
  const auto level = levelsCached ? vt::CachedPlayableAnalyzeFunction(cache, 1, 7)
                                  : vt::PlayableAnalyzeFunction(vt::CachedAnalyzeFunction(cache), 1, 7);
  const vt::AudioClip& played = levelsCached ? *clip : samplesOnly;
  level(played, nullptr);  // cold: analysed (and built) and stored
  for (auto _ : state) benchmark::DoNotOptimize(level(played, nullptr).totalFrames);
  std::filesystem::remove_all(dir);
}
BENCHMARK(WarmAnalysisRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
