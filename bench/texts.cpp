// Message reads and the own-song list's stored text, at sizes a player reaches.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/StringDictionary.h"
#include "data/HandleJson.h"
#include "data/LocalSongsFormat.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"

namespace {

// Titles mix multi-byte letters with quotation marks, so the text benchmarks handle more than
// plain ASCII. Ten tracks share an album folder: i = 25 gives "Album 2/track_25.mp3" with 925 as
// its third value.
std::vector<vt::LocalItemInfo> Songs(int count) {
  std::vector<vt::LocalItemInfo> list;
  for (int i = 0; i < count; ++i) {
    list.emplace_back("Bài hát \"số\" " + std::to_string(i),
                      "file:///storage/emulated/0/Music/Album " + std::to_string(i / 10) + "/track_" +
                          std::to_string(i) + ".mp3",
                      i * 37, 0);
  }
  return list;
}

void BM_MessageRead(benchmark::State& state) {
  vt::PlayerPrefs::OpenInMemory();
  vt::Localization::GetInstance().SetCurrentLanguage("Thai");  // the last slot
  for (auto _ : state) benchmark::DoNotOptimize(vt::StringDictionary::STRING_113());
  // The language belongs to a shared instance, so it is set to English again for the benchmarks
  // that run after this one.
  vt::Localization::GetInstance().SetCurrentLanguage("English");
}
BENCHMARK(BM_MessageRead);

void BM_WriteLocalSongs(benchmark::State& state) {
  const auto list = Songs(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vt::WriteLocalSongs(list));
}
BENCHMARK(BM_WriteLocalSongs)->Arg(10)->Arg(1000);

void BM_ReadLocalSongs(benchmark::State& state) {
  // The input comes from the matching writer and is built once outside the loop, so only reading
  // is timed. Throughput counts bytes of this text, not songs.
  const std::string text = vt::WriteLocalSongs(Songs(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(vt::ReadLocalSongs(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLocalSongs)->Arg(10)->Arg(1000);

// One score update after a play: the whole list is written back (store in memory).
void BM_UpdateScore(benchmark::State& state) {
  vt::PlayerPrefs::OpenInMemory();
  // HandleJson is used through static calls, so its state can outlast one run; unloading here and
  // at the end separates the runs with 10 and 1000 songs.
  vt::HandleJson::Unload();
  vt::HandleJson::SaveNewList(Songs(static_cast<int>(state.range(0))));
  int point = 0;
  for (auto _ : state) {
    // The path must match the one Songs builds for i = 0 exactly. The point value rises on every
    // call, so no two updates carry the same score.
    vt::HandleJson::UpdateNewScoreMyMusicSong(++point, 0, "file:///storage/emulated/0/Music/Album 0/track_0.mp3");
  }
  vt::HandleJson::Unload();
}
BENCHMARK(BM_UpdateScore)->Arg(10)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
