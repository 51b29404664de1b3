// Own-music import of a long song, measured where the player would feel it.
// Uses VT_BENCH_SONG when set, else writes a 10-minute 44.1 kHz stereo song
// (mp3 when this libsndfile can write it, else wav) into a temp folder once.
//   ImportCheck           the main-thread check of a chosen file (CheckAudioFile)
//   PlayLoadLongestFrame  a play request until ImportSuccess: counter
//                         longest_frame_ms is the worst engine frame while the
//                         song decodes on the worker (budget: 50 ms)
//   HashClip              the analysis cache's key of the decoded song
//   CachedAnalyzeHit      second play: key plus cached analysis read
//   AnalyzeFresh          first play: the full analysis the cache saves
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "core/GameEventManager.h"
#include "music/AnalysisCache.h"
#include "music/ContentHash.h"
#include "music/MusicImporter.h"
#include "platform/Log.h"
#include "platform/audio/AudioProbe.h"
#include "platform/audio/AudioWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

namespace fs = std::filesystem;

struct BenchSong {
  fs::path dir;
  std::string path;
  vt::AudioClipPtr clip;
  BenchSong() {
    vt::SetLogToStderr(false);
    std::string pattern = (fs::temp_directory_path() / "vt-bench-import-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    if (const char* given = std::getenv("VT_BENCH_SONG")) {
      path = given;
    } else {
      vt::AudioClip song;
      song.sampleRate = 44100;
      song.channels = 2;
      const std::size_t frames = 600u * 44100u;
      song.samples.resize(frames * 2);
      for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / 44100.0;
        float v = 0.2f * static_cast<float>(std::sin(6.283185307 * 110.0 * t));
        if (i % 22050 < 400) v += 0.5f * static_cast<float>(std::sin(6.283185307 * 2500.0 * t));
        song.samples[2 * i] = song.samples[2 * i + 1] = v;
      }
      const bool mp3 = vt::CanWriteAudioFormat(vt::AudioFileFormat::Mp3, 44100, 2);
      path = (dir / (mp3 ? "long.mp3" : "long.wav")).string();
      std::string error;
      vt::WriteAudioFile(song, path, mp3 ? vt::AudioFileFormat::Mp3 : vt::AudioFileFormat::Wav16, &error);
    }
    std::string error;
    clip = vt::LoadAudioClip(path, &error);
  }
  ~BenchSong() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

BenchSong& Song() {
  static BenchSong song;
  return song;
}

void ImportCheck(benchmark::State& state) {
  const std::string& path = Song().path;
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(vt::CheckAudioFile(path, &error));
  }
}

void PlayLoadLongestFrame(benchmark::State& state) {
  BenchSong& song = Song();
  vt::Engine engine;
  engine.BeginBatch();
  vt::GameObject::Create("MusicImporter")->AddComponent<vt::MusicImporter>();
  engine.EndBatch();
  engine.Tick(1.0 / 60);
  int successes = 0;
  vt::GameEventManager::ImportSuccess.AddListener([&] { ++successes; });
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    const int target = successes + 1;
    vt::GameEventManager::PlayMyMusicEvent.Invoke(vt::MusicImporter::LocationOf(song.path));
    while (successes < target) {
      const auto start = std::chrono::steady_clock::now();
      engine.Tick(1.0 / 60);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      longest = std::max(longest, ms);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }
  state.counters["longest_frame_ms"] = longest;
  state.SetLabel(fs::path(song.path).extension().string() + ", " + std::to_string(song.clip->Seconds()) + " s");
  state.counters["frames"] = frames;
  vt::GameEventManager::ImportSuccess.RemoveAllListeners();
}

void HashClip(benchmark::State& state) {
  const vt::AudioClip& clip = *Song().clip;
  for (auto _ : state) benchmark::DoNotOptimize(vt::HashClip(clip));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * clip.samples.size() * sizeof(float));
}

void CachedAnalyzeHit(benchmark::State& state) {
  const vt::AudioClip& clip = *Song().clip;
  const vt::AnalysisCache cache(Song().dir / "cache");
  vt::CachedAnalyze(clip, {}, cache);
  for (auto _ : state) benchmark::DoNotOptimize(vt::CachedAnalyze(clip, {}, cache).totalFrames);
}

void AnalyzeFresh(benchmark::State& state) {
  const vt::AudioClip& clip = *Song().clip;
  for (auto _ : state) benchmark::DoNotOptimize(vt::AnalyzeClip(clip).totalFrames);
}

BENCHMARK(ImportCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayLoadLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(HashClip)->Unit(benchmark::kMillisecond);
BENCHMARK(CachedAnalyzeHit)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzeFresh)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
