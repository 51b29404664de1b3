// The settings store at the sizes a player reaches: every gold change is a
// write and a save, so Save() of one changed key is the figure that matters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

class TempStoreFile {
 public:
  TempStoreFile() {
    std::string pattern = (fs::temp_directory_path() / "vt-bench-store-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  ~TempStoreFile() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path path() const { return dir_ / "settings.db"; }

 private:
  fs::path dir_;
};

// A store holding `keys` values, as a long-played profile does (song-mode stars
// and points, item unlocks, quest flags).
void Fill(vt::KeyValueStore& store, int keys) {
  for (int i = 0; i < keys; ++i) store.SetInt("songmodepoint" + std::to_string(i), i * 13);
  store.Save();
}

void BM_SaveOneChange(benchmark::State& state) {
  TempStoreFile file;
  vt::KeyValueStore store(file.path());
  Fill(store, static_cast<int>(state.range(0)));
  int gold = 0;
  for (auto _ : state) {
    store.SetInt("p_gold", ++gold);
    benchmark::DoNotOptimize(store.Save());
  }
}
BENCHMARK(BM_SaveOneChange)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_SaveTwentyChanges(benchmark::State& state) {
  TempStoreFile file;
  vt::KeyValueStore store(file.path());
  Fill(store, 2000);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 20; ++i) store.SetInt("questtaked" + std::to_string(i), round);
    benchmark::DoNotOptimize(store.Save());
  }
}
BENCHMARK(BM_SaveTwentyChanges)->Unit(benchmark::kMicrosecond);

// One change of a value read inside the same write transaction (an own-song
// list of `range` bytes re-read, changed and written), against a plain save.
void BM_TransactOneChange(benchmark::State& state) {
  TempStoreFile file;
  vt::KeyValueStore store(file.path());
  Fill(store, 2000);
  store.SetString("localsongsdata", std::string(static_cast<std::size_t>(state.range(0)), 'x'));
  store.Save();
  char mark = 'a';
  for (auto _ : state) {
    mark = mark == 'z' ? 'a' : static_cast<char>(mark + 1);
    benchmark::DoNotOptimize(store.Transact([&](vt::KeyValueStore::Transaction& t) {
      std::string text = t.GetString("localsongsdata");
      text[0] = mark;
      t.Set("localsongsdata", std::move(text));
      return true;
    }));
  }
}
BENCHMARK(BM_TransactOneChange)->Arg(1000)->Arg(150000)->Unit(benchmark::kMicrosecond);

// What reading the own-song list costs when nobody else changed it.
void BM_RefreshUnchangedKey(benchmark::State& state) {
  TempStoreFile file;
  vt::KeyValueStore store(file.path());
  Fill(store, 2000);
  store.SetString("localsongsdata", "[]");
  store.Save();
  for (auto _ : state) benchmark::DoNotOptimize(store.Refresh("localsongsdata"));
}
BENCHMARK(BM_RefreshUnchangedKey);

void BM_OpenStore(benchmark::State& state) {
  TempStoreFile file;
  {
    vt::KeyValueStore store(file.path());
    Fill(store, static_cast<int>(state.range(0)));
  }
  for (auto _ : state) {
    vt::KeyValueStore store(file.path());
    benchmark::DoNotOptimize(store.Values().size());
  }
}
BENCHMARK(BM_OpenStore)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
  vt::KeyValueStore store;
  Fill(store, 2000);
  const std::string key = "songmodepoint1234";
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(key, 0));
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
