// The home screen's song list with 100 songs scrolling through: one frame is
// a scroll step, an engine frame (the recycled list rebinding the cells that
// come into view) and the canvas drawn. The headless benchmark times the
// game's side of the frame; with a DISPLAY (e.g. under Xvfb) the same scroll
// also runs in the real window without vsync and prints the mean and worst
// frame. Both report the cells made and the covers drawn: the list keeps
// about one screen of cells, and every cover is drawn once however often it
// scrolls by.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "BenchHome.h"
#include "app/GameFrame.h"
#include "app/GameSession.h"
#include "data/DataManager.h"
#include "platform/app/AppRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessRenderer.h"
#include "ui/MusicListUI.h"
#include "ui/UiListView.h"
#include "ui/UiRoot.h"
#include "ui/UiScrollView.h"

namespace {

namespace fs = std::filesystem;

struct Home {
  std::unique_ptr<vt::GameSession> session;
  std::vector<vt::SongItemInfo> songs;  // the 100 songs listed
  vt::MusicListUI* list = nullptr;
  vt::UiScrollView* scroll = nullptr;
};

// A returning player's home with 100 songs (the catalogue's, repeated under
// new ids, titles and covers) on the list.
std::unique_ptr<Home> OpenHome() {
  auto home = std::make_unique<Home>();
  home->session = vt::bench::OpenReturningPlayersHome();
  if (!home->session) return nullptr;
  const auto& base = home->session->catalogue().ListSong;
  for (int i = 0; i < 100; ++i) {
    vt::SongItemInfo song = base[static_cast<std::size_t>(i) % base.size()];
    song.id = 1000 + i;
    song.title += " " + std::to_string(i + 1);
    song.imgCover.name = "cover/" + std::to_string(1000 + i);
    home->songs.push_back(std::move(song));
  }
  home->session->engine().ForEachObject([&home](vt::GameObject& o) {
    if (!home->list) home->list = o.GetComponent<vt::MusicListUI>();
  });
  std::vector<vt::SongItemInfo*> shown;
  for (auto& s : home->songs) shown.push_back(&s);
  home->list->LoadList(shown);
  home->scroll = home->list->songsScroller->gameObject()->GetComponent<vt::UiScrollView>();
  return home;
}

// Down the list and back up, 40 units a frame (a brisk flick at 60 fps).
float NextOffset(Home& home, float& direction) {
  const float max = home.scroll->MaxOffset().y;
  float y = home.scroll->offset().y + 40 * direction;
  if (y >= max || y <= 0) direction = -direction;
  return std::clamp(y, 0.0f, max);
}

void BM_HomeListScrollFrame(benchmark::State& state) {
  auto home = OpenHome();
  if (!home) {
    state.SkipWithError("no game session");
    return;
  }
  vt::HeadlessRenderer renderer(1280, 720);
  vt::ArtCache art;
  for (vt::UiRoot* root : vt::UiRoot::ActiveRoots())
    root->sprites = [&](const std::string& name) { return art.Get(renderer, name); };
  float direction = 1;
  // One pass down first: every cover is drawn (once) before the timing.
  while (direction > 0) {
    home->scroll->SetOffset({0, NextOffset(*home, direction)});
    home->session->engine().Step(1, 1.0 / 60);
    vt::UiRoot::DrawAll(renderer);
  }
  const std::size_t picturesBefore = art.imageCount();
  for (auto _ : state) {
    home->scroll->SetOffset({0, NextOffset(*home, direction)});
    home->session->engine().Step(1, 1.0 / 60);
    renderer.Clear({});
    vt::UiRoot::DrawAll(renderer);
  }
  state.counters["cells"] = static_cast<double>(home->list->songsScroller->createdCellCount());
  state.counters["pictures"] = static_cast<double>(art.imageCount());
  state.counters["drawnWhileTimed"] = static_cast<double>(art.imageCount() - picturesBefore);
}
BENCHMARK(BM_HomeListScrollFrame)->Unit(benchmark::kMicrosecond);

// The same scroll in the game's window (no vsync), twice through the list.
void WindowRun() {
  auto home = OpenHome();
  if (!home) return;
  vt::GameFrame frame(*home->session);
  for (const vt::SongItemInfo& song : home->songs) {
    vt::ArtSpec cover;
    cover.kind = vt::ArtKind::Cover;
    cover.label = song.title;
    frame.Prepare(song.imgCover.name, cover);
  }
  vt::RunOptions run;
  run.window.vsync = false;
  run.maxFramesPerSecond = 1000;
  run.quitAfterSeconds = 120;
  float direction = 1;
  int turns = 0;
  double worst = 0, total = 0, worstSteady = 0;
  int frames = 0;
  std::size_t picturesAfterFirstPass = 0;
  vt::RunWindowedLoop(run, [&](vt::FrameContext& context) {
    const float before = direction;
    home->scroll->SetOffset({0, NextOffset(*home, direction)});
    if (before != direction && ++turns == 2) picturesAfterFirstPass = frame.pictureCount();
    const std::size_t picturesBefore = frame.art().imageCount();  // drawn on the spot
    const auto start = std::chrono::steady_clock::now();
    frame(context);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (frames > 10) {  // past the window's first frames
      worst = std::max(worst, ms);
      if (frame.art().imageCount() == picturesBefore) worstSteady = std::max(worstSteady, ms);
      total += ms;
    }
    ++frames;
    if (turns >= 3) context.quitRequested = true;
  });
  const int timed = std::max(1, frames - 11);
  std::printf(
      "window: %d frames, mean %.2f ms, worst %.2f ms (%.2f ms in frames that drew no picture on the spot), cells made %zu, "
      "pictures %zu (%zu after the first pass)\n",
      frames, total / timed, worst, worstSteady, home->list->songsScroller->createdCellCount(), frame.pictureCount(),
      picturesAfterFirstPass);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (std::getenv("DISPLAY")) WindowRun();
  return 0;
}
