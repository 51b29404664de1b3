// A player's whole music library imported at once (`vantorel import` of a
// folder's files), into a fresh progress file on disk:
//   ImportAtOnce/N     N files in one import (the list is written once)
//   ImportOneByOne/N   the same files imported one at a time, for comparison
// The files are links to real recordings of a Debian music package:
// VT_BENCH_MUSIC_DIR when set, else supertux-data's music; the benchmarks
// are skipped when neither holds audio files. Each link has its own name, so
// each becomes its own song.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchHome.h"
#include "data/HandleJson.h"
#include "music/MusicImporter.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Recordings() {
  const char* given = std::getenv("VT_BENCH_MUSIC_DIR");
  const fs::path dir = given && *given ? given : "/usr/share/games/supertux2/music";
  std::vector<fs::path> found;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string ext = it->path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".ogg" || ext == ".mp3" || ext == ".wav" || ext == ".flac") found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// `count` links to the recordings in album folders of 100, made once per count.
const std::vector<std::string>& Library(int count) {
  static std::map<int, std::vector<std::string>> made;
  if (auto it = made.find(count); it != made.end()) return it->second;
  static const std::vector<fs::path> recordings = Recordings();
  std::vector<std::string>& files = made[count];
  if (recordings.empty()) return files;
  const fs::path dir = vt::bench::MakeTempDir("vt-bench-import-many-XXXXXX");
  for (int i = 0; i < count; ++i) {
    const fs::path& song = recordings[static_cast<std::size_t>(i) % recordings.size()];
    const fs::path album = dir / ("Album " + std::to_string(i / 100));
    fs::create_directories(album);
    const fs::path link = album / ("Track " + std::to_string(i) + " " + song.filename().string());
    std::error_code ec;
    fs::create_symlink(song, link, ec);
    files.push_back(link.string());
  }
  return files;
}

// A fresh progress file on disk for one round.
void FreshStore() {
  static const fs::path dir = vt::bench::MakeTempDir("vt-bench-import-store-XXXXXX");
  static int round = 0;
  vt::PlayerPrefs::Open(dir / ("settings-" + std::to_string(++round) + ".db"));
  vt::HandleJson::Unload();
}

template <typename Import>
void RunImport(benchmark::State& state, Import import) {
  vt::SetLogToStderr(false);
  const std::vector<std::string>& files = Library(static_cast<int>(state.range(0)));
  if (files.empty()) {
    state.SkipWithError("no recordings: install supertux-data or set VT_BENCH_MUSIC_DIR");
    return;
  }
  std::size_t listed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshStore();
    state.ResumeTiming();
    import(files);
    state.PauseTiming();
    listed = vt::HandleJson::GetListLocalSong().size();
    state.ResumeTiming();
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["files_per_s"] =
      benchmark::Counter(static_cast<double>(files.size() * state.iterations()), benchmark::Counter::kIsRate);
  vt::PlayerPrefs::OpenInMemory();
}

void ImportAtOnce(benchmark::State& state) {
  RunImport(state, [](const std::vector<std::string>& files) { vt::MusicImporter::SaveLocalSongs(files); });
}

void ImportOneByOne(benchmark::State& state) {
  RunImport(state, [](const std::vector<std::string>& files) {
    for (const std::string& file : files) vt::MusicImporter::SaveLocalSong(file);
  });
}

BENCHMARK(ImportAtOnce)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(ImportOneByOne)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
