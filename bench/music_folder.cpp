// The MUSIC FOLDER import list of a player with a large library: opening it
// (the folder searched for mp3 files, sorted, and the rows in view made) and a
// frame of the home screen while it is open, for libraries of 100 to 10,000
// songs spread over album folders of 10. Counter peak_heap_mb: the most
// memory the opening held at once, above what the home held before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "BenchHome.h"
#include "HeapPeak.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessRenderer.h"
#include "ui/MusicListUI.h"
#include "ui/MusicFolderPanel.h"
#include "ui/UiRoot.h"

namespace {

namespace fs = std::filesystem;

// A library of `songs` empty mp3 files, made once per size.
fs::path Library(int songs) {
  static std::map<int, fs::path> made;
  if (auto it = made.find(songs); it != made.end()) return it->second;
  const fs::path dir = vt::bench::MakeTempDir("vt-bench-library-XXXXXX");
  for (int i = 0; i < songs; ++i) {
    const fs::path album = dir / ("Album " + std::to_string(i / 10));
    fs::create_directories(album);
    std::ofstream(album / ("Track " + std::to_string(i % 10) + ".mp3"));
  }
  return made[songs] = dir;
}

struct Home {
  std::unique_ptr<vt::GameSession> session;
  vt::MusicFolderPanel* panel = nullptr;
};

std::unique_ptr<Home> OpenHome(const fs::path& library) {
  auto home = std::make_unique<Home>();
  home->session = vt::bench::OpenReturningPlayersHome();
  if (!home->session) return nullptr;
  home->session->engine().ForEachObject([&home](vt::GameObject& o) {
    if (auto* list = o.GetComponent<vt::MusicListUI>()) home->panel = list->musicFolderPanel;
  });
  if (home->panel) home->panel->root = [library] { return library.string(); };
  return home;
}

void BM_OpenMusicFolder(benchmark::State& state) {
  auto home = OpenHome(Library(static_cast<int>(state.range(0))));
  if (!home || !home->panel) {
    state.SkipWithError("no home scene");
    return;
  }
  long long peak = 0;
  for (auto _ : state) {
    ResetHeapPeak();
    home->panel->gameObject()->SetActive(true);
    home->session->engine().Step(1, 1.0 / 60);
    state.PauseTiming();
    peak = std::max(peak, HeapPeakBytes());
    home->panel->gameObject()->SetActive(false);
    home->session->engine().Step(1, 1.0 / 60);  // the rows are destroyed at the frame's end
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(state.range(0));
  state.counters["peak_heap_mb"] = static_cast<double>(peak) / 1e6;
}
BENCHMARK(BM_OpenMusicFolder)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FrameWithMusicFolderOpen(benchmark::State& state) {
  auto home = OpenHome(Library(static_cast<int>(state.range(0))));
  if (!home || !home->panel) {
    state.SkipWithError("no home scene");
    return;
  }
  vt::HeadlessRenderer renderer(1280, 720);
  home->panel->gameObject()->SetActive(true);
  home->session->engine().Step(1, 1.0 / 60);
  for (auto _ : state) {
    home->session->engine().Step(1, 1.0 / 60);
    renderer.Clear({});
    vt::UiRoot::DrawAll(renderer);
  }
}
BENCHMARK(BM_FrameWithMusicFolderOpen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
