// How much faster than real time a headless play runs: one pass of a song
// played by the perfect bot on the simulated clock, for the built-in
// catalogue song "Neon Drive" (150 s) at its hardest mode and for a generated
// click track of exactly 3 minutes at 44.1 kHz played as the player's own
// music. Wall time is split in two:
//   BM_Startup   session start, song decode and analysis, up to the first
//                frame the conductor can play (fresh data dir: no analysis cache)
//   BM_PlayLoop  the play loop alone: bot, engine frame and visibility, until
//                the pass is done
//   BM_Autoplay  the whole RunAutoplay, start-up included
// Counters: game_s (game seconds played), x_realtime (game seconds per wall
// second of the timed part). Run: bench_autoplay_speed --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/Autoplay.h"
#include "app/AutoplayBot.h"
#include "app/GameSession.h"
#include "core/GameEventManager.h"
#include "ingame/GameManager.h"
#include "ingame/MusicAnalysisComponent.h"
#include "ingame/NoteController.h"
#include "platform/audio/AudioWriter.h"
#include "platform/DataDir.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "ui/scene/SceneView.h"

namespace vt {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr Vec2 kScreen{1280, 720};
constexpr int kCatalogueSong = 1;  // "Neon Drive", built in
constexpr int kCatalogueMode = 3;  // legend: the most nodes
constexpr int kGeneratedSeconds = 180;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A temporary data dir and in-memory settings for the whole program.
class BenchDirs {
 public:
  BenchDirs() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-bench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    SetDataDir(root_ / "data");
    PlayerPrefs::OpenInMemory();
    SetLogToStderr(false);
  }
  ~BenchDirs() {
    PlayerPrefs::Close();
    std::filesystem::remove_all(root_);
  }
  // A fresh data dir, so the song's analysis is not in the cache.
  void FreshData() {
    std::filesystem::remove_all(root_ / "data");
    SetDataDir(root_ / "data");
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

BenchDirs& Dirs() {
  static BenchDirs dirs;
  return dirs;
}

// Exactly kGeneratedSeconds of 44.1 kHz stereo: a click at 124 bpm over a soft pad.
const std::filesystem::path& GeneratedSong() {
  static const std::filesystem::path path = [] {
    AudioClip clip;
    clip.sampleRate = 44100;
    clip.channels = 2;
    const std::size_t frames = static_cast<std::size_t>(kGeneratedSeconds) * 44100;
    const std::size_t beat = 44100 * 60 / 124;
    clip.samples.assign(frames * 2, 0.f);
    for (std::size_t i = 0; i < frames; ++i) {
      float v = 0.05f * static_cast<float>(std::sin(2 * M_PI * 220.0 * i / 44100));
      const std::size_t t = i % beat;
      if (t < 2000) v += 0.8f * std::exp(-static_cast<float>(t) / 300.0f) * std::sin(2 * M_PI * 1200.0 * t / 44100);
      clip.samples[2 * i] = clip.samples[2 * i + 1] = v;
    }
    std::filesystem::path file = Dirs().root() / "three_minutes.wav";
    std::string error;
    if (!WriteAudioFile(clip, file, AudioFileFormat::Wav16, &error)) std::fprintf(stderr, "%s\n", error.c_str());
    return file;
  }();
  return path;
}

PlayChoice Choice(bool generated) {
  PlayChoice choice;
  if (generated) {
    choice.file = GeneratedSong().string();
    choice.level = "legend";
  } else {
    choice.songId = kCatalogueSong;
    choice.mode = kCatalogueMode;
  }
  return choice;
}

void ClearHub() {
#define VT_CLEAR_EVENT(name, kind) GameEventManager::name.RemoveAllListeners();
  VT_GAME_EVENTS(VT_CLEAR_EVENT)
#undef VT_CLEAR_EVENT
}

MusicAnalysisComponent* FindAnalysis(Engine& engine) {
  MusicAnalysisComponent* found = nullptr;
  engine.ForEachObject([&found](GameObject& obj) {
    if (!found) found = obj.GetComponent<MusicAnalysisComponent>();
  });
  return found;
}

// Start-up as the autoplay does it, until the song's analysis is loaded and
// the conductor plays. Null when the play cannot start.
std::unique_ptr<GameSession> StartPlay(bool generated, AutoplayBot& bot) {
  GameSessionOptions options;
  options.headlessAudio = true;
  options.seed = 7;
  auto session = GameSession::Start(options);
  if (!session) return nullptr;
  Engine& engine = session->engine();
  Input::InjectWindowEvent({WindowEventKind::Resized, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)});
  engine.Tick(0);
  std::string error;
  if (!Choice(generated).Start(*session, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  // The song is decoded by now; its analysis starts when the bot touches the
  // start prompt, once the scene is up, and is waited for in the next frame.
  bool touched = false;
  for (int frame = 0; frame < 600; ++frame) {
    if (!touched && NoteController::GetInstance() && frame > 2) {
      bot.Touch();
      touched = true;
    }
    engine.Tick(kFrameSeconds);
    MusicAnalysisComponent* analysis = touched ? FindAnalysis(engine) : nullptr;
    if (analysis && analysis->analyzer().isLoaded()) return session;
  }
  std::fprintf(stderr, "the song's analysis never loaded\n");
  return nullptr;
}

void BM_Startup(benchmark::State& state) {
  const bool generated = state.range(0) != 0;
  if (generated) GeneratedSong();
  for (auto _ : state) {
    Dirs().FreshData();
    AutoplayBot bot(1.0, 7, kScreen);
    const auto start = Clock::now();
    auto session = StartPlay(generated, bot);
    state.SetIterationTime(Since(start));
    if (!session) state.SkipWithError("the play did not start");
    session.reset();
    ClearHub();
  }
  state.SetLabel(generated ? "generated 180 s" : "Neon Drive legend");
}

void BM_PlayLoop(benchmark::State& state) {
  const bool generated = state.range(0) != 0;
  if (generated) GeneratedSong();
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    AutoplayBot bot(1.0, 7, kScreen);
    auto session = StartPlay(generated, bot);
    if (!session) {
      state.SkipWithError("the play did not start");
      break;
    }
    Engine& engine = session->engine();
    GameManager* gm = GameManager::GetInstance();
    SceneView view;
    double seconds = 0;
    const auto start = Clock::now();
    while (gm->EndlessLevel() < 1 && seconds < 3600) {
      bot.Step(engine);
      engine.Tick(kFrameSeconds);
      view.UpdateVisibility(engine, kScreen);
      seconds += kFrameSeconds;
    }
    const double wall = Since(start);
    state.SetIterationTime(wall);
    gameSeconds += seconds;
    wallSeconds += wall;
    session.reset();
    ClearHub();
  }
  state.counters["game_s"] = gameSeconds / std::max<double>(1, static_cast<double>(state.iterations()));
  state.counters["x_realtime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.SetLabel(generated ? "generated 180 s" : "Neon Drive legend");
}

void BM_Autoplay(benchmark::State& state) {
  const bool generated = state.range(0) != 0;
  if (generated) GeneratedSong();
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    AutoplayOptions options;
    options.choice = Choice(generated);
    options.seed = 7;
    AutoplayResult result;
    std::string error;
    const auto start = Clock::now();
    const bool ok = RunAutoplay(options, result, &error);
    const double wall = Since(start);
    state.SetIterationTime(wall);
    ClearHub();
    if (!ok || result.passes < 1) {
      state.SkipWithError(ok ? "the pass did not finish" : error.c_str());
      break;
    }
    gameSeconds += result.seconds;
    wallSeconds += wall;
  }
  state.counters["game_s"] = gameSeconds / std::max<double>(1, static_cast<double>(state.iterations()));
  state.counters["x_realtime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.SetLabel(generated ? "generated 180 s" : "Neon Drive legend");
}

BENCHMARK(BM_Startup)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlayLoop)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Autoplay)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vt

BENCHMARK_MAIN();
