// Per-frame cost of a busy play: many pooled nodes flying and reporting on
// every timing report, and the aim ray cast every fixed step, on the engine's
// manual clock (one 60 fps frame per iteration).
#include <benchmark/benchmark.h>

#include "ingame/Node.h"
#include "ingame/NodeCreator.h"
#include "ingame/NodeTemplate.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PoolManager.h"

namespace {

void BM_NodesInFlight(benchmark::State& state) {
  vt::SetLogToStderr(false);
  const int nodes = static_cast<int>(state.range(0));
  vt::Engine engine;
  vt::Subscribers<int, float> timing;
  int frame = 0;
  vt::NodePlay play;
  play.timingReports = &timing;
  play.currentFrame = [&frame] { return frame; };
  vt::CreateNodePools(play, nodes);
  vt::GameObject* camera = vt::GameObject::Create("Camera");
  camera->transform().SetPosition({0, 2, -10});
  vt::GameObject* cross = vt::GameObject::Create("CrossHair");
  cross->transform().SetPosition({0, 0, -5});
  auto* shooter = vt::GameObject::Create("Shooting")->AddComponent<vt::ShootingControllerV2>();
  shooter->camReference = camera;
  shooter->imgCrossHair = cross;
  for (int i = 0; i < nodes; ++i) {
    vt::GameObject* obj = vt::PoolManager::Spawn(vt::NodeCreator::NAME_POOL_NODE,
                                                 {static_cast<float>(i % 9) - 4.0f, 3.0f, 40.0f + i});
    // Far-off frames and no speed: every node stays in play for the whole run.
    obj->GetComponent<vt::Node>()->Init(1 << 28, 0, 0.0f, 4, static_cast<float>(i % 9) - 4.0f, 3.0f,
                                        vt::NodeType::Normal, false, 0, 0, 0);
  }
  for (auto _ : state) {
    timing.Raise(++frame, 0.0f);
    engine.Step(1, 1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(BM_NodesInFlight)->Arg(50)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
