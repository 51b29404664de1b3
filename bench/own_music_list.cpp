// MY MUSIC with thousands of own songs (2,000 and 20,000 records in the
// store): opening the tab on a shown home (the stored list read, the search
// index made, the recycled rows filled), one scroll frame (a scroll step, an
// engine frame and the canvas drawn), one key of a search (the filter over
// every record and the rows rebound) and an import arriving (one record
// appended to the stored list and the tab told). Targets: open under 100 ms,
// a key under 16 ms, a scroll frame well inside the display's frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchHome.h"
#include "app/GameSession.h"
#include "core/GameEventManager.h"
#include "data/HandleJson.h"
#include "data/MusicGenal.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessRenderer.h"
#include "ui/MusicListUI.h"
#include "ui/UiListView.h"
#include "ui/UiRoot.h"
#include "ui/UiScrollView.h"

namespace {

const char* const kArtists[] = {"Queen", "Beyonc\xC3\xA9", "Sigur R\xC3\xB3s", "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE",
                                "Fairuz", "\xE5\xAE\x87\xE5\xA4\x9A\xE7\x94\xB0", "Daft Punk", "M\xC3\xB8",
                                "Los Lobos", "Ofra Haza"};
const char* const kWords[] = {"Night", "Drive", "Rain", "Caf\xC3\xA9", "Light", "\xD0\x9B\xD1\x83\xD0\xBD\xD0\xB0",
                              "Heart", "River", "Gold", "Echo", "Fire", "Blue", "Dream", "Storm", "Road"};

struct OwnHome {
  std::unique_ptr<vt::GameSession> session;
  vt::MusicListUI* list = nullptr;
};

std::vector<vt::LocalItemInfo> Records(int count) {
  std::vector<vt::LocalItemInfo> songs;
  songs.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::string title = std::string(kWords[i % 15]) + " " + kWords[(i / 15) % 15] + " " + std::to_string(i);
    vt::LocalItemInfo song(title, "file:///home/player/Music/Album " + std::to_string(i / 12) + "/" +
                                      std::to_string(i % 12 + 1) + " " + title + ".mp3",
                           (i * 7919) % 50000, 0);
    song.artist = kArtists[i % 10];
    song.album = "Album " + std::to_string(i / 12);
    song.lengthMs = 120000 + (i * 104729) % 240000;
    songs.push_back(std::move(song));
  }
  return songs;
}

std::unique_ptr<OwnHome> Open(int count) {
  auto home = std::make_unique<OwnHome>();
  home->session = vt::bench::OpenReturningPlayersHome();
  if (!home->session) return nullptr;
  vt::HandleJson::Unload();
  vt::HandleJson::SaveNewList(Records(count));
  home->session->engine().ForEachObject([&home](vt::GameObject& o) {
    if (!home->list) home->list = o.GetComponent<vt::MusicListUI>();
  });
  return home;
}

void ShowGenal(OwnHome& home, vt::MusicGenal genal) {
  vt::GameEventManager::GenalSelectEvent.Invoke(static_cast<int>(genal));
  home.session->engine().Step(1, 1.0 / 60);
}

void BM_OwnListOpen(benchmark::State& state) {
  auto home = Open(static_cast<int>(state.range(0)));
  if (!home) {
    state.SkipWithError("no game session");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    ShowGenal(*home, vt::MusicGenal::All);
    // As on a fresh start: the in-memory list and the tab's index are rebuilt from the store.
    vt::HandleJson::Unload();
    state.ResumeTiming();
    ShowGenal(*home, vt::MusicGenal::MyMusic);
  }
  state.counters["rows"] = static_cast<double>(home->list->ownScroller->createdCellCount());
}
BENCHMARK(BM_OwnListOpen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_OwnListScrollFrame(benchmark::State& state) {
  auto home = Open(static_cast<int>(state.range(0)));
  if (!home) {
    state.SkipWithError("no game session");
    return;
  }
  ShowGenal(*home, vt::MusicGenal::MyMusic);
  auto* scroll = home->list->ownScroller->gameObject()->GetComponent<vt::UiScrollView>();
  vt::HeadlessRenderer renderer(1280, 720);
  float direction = 1;
  for (auto _ : state) {
    const float max = scroll->MaxOffset().y;
    float y = scroll->offset().y + 40 * direction;
    if (y >= max || y <= 0) direction = -direction;
    scroll->SetOffset({0, std::clamp(y, 0.0f, max)});
    home->session->engine().Step(1, 1.0 / 60);
    renderer.Clear({});
    vt::UiRoot::DrawAll(renderer);
  }
  state.counters["rows"] = static_cast<double>(home->list->ownScroller->createdCellCount());
}
BENCHMARK(BM_OwnListScrollFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A player typing "night dr", one key a frame, then clearing it.
void BM_OwnListSearchKey(benchmark::State& state) {
  auto home = Open(static_cast<int>(state.range(0)));
  if (!home) {
    state.SkipWithError("no game session");
    return;
  }
  ShowGenal(*home, vt::MusicGenal::MyMusic);
  const std::string typed = "night dr";
  std::size_t at = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    at = at % (typed.size() + 1) + 1;
    home->list->SetSearch(typed.substr(0, at % (typed.size() + 1)));
    home->session->engine().Step(1, 1.0 / 60);
    found = home->list->ShownOwnSongs().size();
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OwnListSearchKey)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The tab told of an import that appended one record (the store's own write not timed).
void BM_OwnListImportOne(benchmark::State& state) {
  auto home = Open(static_cast<int>(state.range(0)));
  if (!home) {
    state.SkipWithError("no game session");
    return;
  }
  ShowGenal(*home, vt::MusicGenal::MyMusic);
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vt::LocalItemInfo song("Imported " + std::to_string(next), "file:///tmp/imported-" + std::to_string(next) + ".mp3");
    ++next;
    vt::HandleJson::SaveNewMyMusicSong(song);
    state.ResumeTiming();
    vt::GameEventManager::OnChangeLocalSongList.Invoke();
    home->session->engine().Step(1, 1.0 / 60);
  }
}
BENCHMARK(BM_OwnListImportOne)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
