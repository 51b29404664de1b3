// Leaving a play while its song is still being analysed: the in-game scene's
// music object (MusicAnalysisComponent with the cached analysis, as the scene
// builds it) is given a long song, runs a few frames of its analysis, and is
// destroyed. The time measured is the destruction alone, which is how long
// the player waits between pressing back and seeing the next screen.
//   LeavePlayDuringAnalysis/<ms>  leave <ms> milliseconds after the analysis started
//   AnalysisStopsAfterCancel/<ms> how long AnalyzeClip runs on after being
//                                 cancelled <ms> milliseconds in: the worker
//                                 it holds is not free for the next song before
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>

#include "ingame/MusicAnalysisComponent.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "music/AnalysisCache.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/Log.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSongSeconds = 240;

// Four minutes of a tone with a click every half second: a song with onsets.
vt::AudioClipPtr LongSong() {
  auto clip = std::make_shared<vt::AudioClip>();
  clip->name = "long song";
  clip->sampleRate = kRate;
  clip->channels = 2;
  const int frames = kSongSeconds * kRate;
  clip->samples.resize(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    float v = 0.05f * std::sin(6.2831853f * 220.f * static_cast<float>(i) / kRate);
    if (i % (kRate / 2) < 300) v += 0.7f * std::sin(6.2831853f * 2500.f * static_cast<float>(i) / kRate);
    clip->samples[2 * static_cast<std::size_t>(i)] = clip->samples[2 * static_cast<std::size_t>(i) + 1] = v;
  }
  return clip;
}

void LeavePlayDuringAnalysis(benchmark::State& state) {
  vt::SetLogToStderr(false);
  const auto wait = std::chrono::milliseconds(state.range(0));
  const vt::AudioClipPtr song = LongSong();
  const std::filesystem::path cacheDir = std::filesystem::temp_directory_path() / "vt-bench-leave-play";
  auto output = vt::AudioOutput::OpenNull(kRate, 512, 2);
  vt::Engine engine;
  for (auto _ : state) {
    std::filesystem::remove_all(cacheDir);  // every round analyses afresh
    vt::GameObject* music = vt::GameObject::Create("Music");
    auto* analysis = music->AddComponent<vt::MusicAnalysisComponent>(
        *output, vt::CachedAnalyzeFunction(vt::AnalysisCache(cacheDir)));
    analysis->SetAudioClip(song);
    engine.Tick(1.0 / 60);
    std::this_thread::sleep_for(wait);
    engine.Tick(1.0 / 60);

    const auto start = std::chrono::steady_clock::now();
    vt::GameObject::DestroyImmediate(music);
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
  engine.Tick(1.0 / 60);
  std::filesystem::remove_all(cacheDir);
}
BENCHMARK(LeavePlayDuringAnalysis)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void AnalysisStopsAfterCancel(benchmark::State& state) {
  vt::SetLogToStderr(false);
  const auto wait = std::chrono::milliseconds(state.range(0));
  const vt::AudioClipPtr song = LongSong();
  for (auto _ : state) {
    vt::AnalysisControl control;
    std::chrono::steady_clock::time_point end;
    std::thread analysis([&] {
      vt::SongAnalysis result = vt::AnalyzeClip(*song, &control);
      end = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(result.onsets.data());
    });
    std::this_thread::sleep_for(wait);
    const auto start = std::chrono::steady_clock::now();
    control.cancel.store(true);
    analysis.join();
    // An analysis that was over before the cancel counts as stopping at once.
    state.SetIterationTime(std::max(0.0, std::chrono::duration<double>(end - start).count()));
  }
}
BENCHMARK(AnalysisStopsAfterCancel)
    ->Arg(10)
    ->Arg(50)
    ->Arg(150)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
