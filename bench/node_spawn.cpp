// Per-frame costs of the chart and the spawner: loading a long chart, handing
// out its entries frame by frame, and picking lanes for closely spaced nodes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/Song.h"
#include "ingame/rules/NodeSpawnRules.h"
#include "platform/Log.h"

namespace {

// Builds comma-separated entries 7 apart, each tenth one with a ":20" suffix: three entries give
// "100:20,107,114". `entries` must be at least 1, because pop_back needs the trailing comma to
// remove.
std::string LongChart(int entries) {
  std::string text;
  for (int i = 0; i < entries; ++i) {
    text += std::to_string(100 + i * 7);
    if (i % 10 == 0) text += ":20";
    text += ',';
  }
  text.pop_back();
  return text;
}

// Stands in for both the chart's and the spawner's receiver; it only consumes the arguments, so
// the compiler cannot drop the work that produced them.
class NullSpawner : public vt::NodeRequests, public vt::NodeSpawnOutput {
 public:
  void CreateNode(int index, float, int space) override { benchmark::DoNotOptimize(index + space); }
  void CreateLongNode(int index, float, int time, int) override { benchmark::DoNotOptimize(index + time); }
  void SpawnNode(const vt::NodeSpawnOrder& order) override { benchmark::DoNotOptimize(order.init.targetPosX); }
};

void BM_ParseChart(benchmark::State& state) {
  const std::string text = LongChart(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    vt::SongNodeData chart(text);
    benchmark::DoNotOptimize(chart.listNode.data());
  }
  // Counts chart entries rather than parses, so the rates for 2000 and 20000 entries compare
  // directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseChart)->Arg(2000)->Arg(20000);

void BM_ChartCursorPerFrame(benchmark::State& state) {
  vt::Song song;
  song.txtAssetSignNode = LongChart(2000);
  NullSpawner spawner;
  int frame = 0;
  song.Init();
  for (auto _ : state) {
    song.CreateNewNode(frame++, -12.f, spawner);
    // The last of the 2000 entries is at 100 + 1999 * 7 = 14093, so the chart is run past its end
    // before Init, untimed, starts it again.
    if (frame > 15000) {
      state.PauseTiming();
      song.Init();
      frame = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_ChartCursorPerFrame);

void BM_CreateCloseNodes(benchmark::State& state) {
  std::vector<vt::LanePoint> lanes;
  for (int i = 0; i < 9; ++i) lanes.push_back({static_cast<float>(i), 0.f, 40.f});
  vt::SeededRandom random(1);
  double now = 0;
  // The clock lambda captures `now` by reference, so each 0.05 step in the loop reaches the rules.
  vt::NodeSpawnRules rules(lanes, static_cast<int>(state.range(0)), random, [&] { return now; });
  NullSpawner out;
  int index = 0;
  for (auto _ : state) {
    now += 0.05;
    rules.CreateNode(index += 3, -12.f, 0, out);
  }
}
BENCHMARK(BM_CreateCloseNodes)->DenseRange(0, 3);

}  // namespace

int main(int argc, char** argv) {
  // Replaces BENCHMARK_MAIN so that logging to stderr is off before any benchmark runs.
  vt::SetLogToStderr(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
