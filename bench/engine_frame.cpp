// One engine frame of a busy play: a few hundred updating components, a node
// taken from and returned to a pool, one aim ray and one hub raise per frame.
#include <benchmark/benchmark.h>

#include "HeapCounter.h"  // the pool's steady state makes no allocation
#include "core/GameEventManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/PoolManager.h"

namespace {

class Mover : public vt::Component {
 public:
  void Update() override { transform().SetLocalPosition(transform().localPosition() + vt::Vec3{0, 0, -0.01f}); }
  void OnUpdatePoint(int points) { last = points; }
  int last = 0;
};

void BM_EngineFrame(benchmark::State& state) {
  vt::Engine engine;
  const int nodes = static_cast<int>(state.range(0));
  vt::PoolManager::CreatePool("Nodes", [](vt::GameObject& o) {
    o.AddComponent<Mover>();
    o.AddComponent<vt::SphereCollider>()->radius = 0.5f;
  }, nodes + 8);
  std::vector<vt::GameObject*> live;
  for (int i = 0; i < nodes; ++i) {
    auto* o = vt::PoolManager::Spawn("Nodes", {static_cast<float>(i % 7), 0, 10.0f + i}, vt::Quat::Identity());
    vt::GameEventManager::OnUpdatePoint.AddListener(o->GetComponent<Mover>(), &Mover::OnUpdatePoint);
    live.push_back(o);
  }
  int point = 0;
  for (auto _ : state) {
    vt::GameObject* extra = vt::PoolManager::Spawn("Nodes", {0, 0, 50}, vt::Quat::Identity());
    auto hit = vt::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100);
    benchmark::DoNotOptimize(hit);
    vt::GameEventManager::OnUpdatePoint.Invoke(++point);
    engine.Tick(1.0 / 60);
    vt::PoolManager::Despawn(extra);
  }
  vt::GameEventManager::OnUpdatePoint.RemoveAllListeners();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrame)->Arg(50)->Arg(300);

// Take and return one node: reports heap allocations per round (expected 0).
void BM_PoolTakeReturn(benchmark::State& state) {
  vt::Engine engine;
  vt::PoolManager::CreatePool("Fxs", [](vt::GameObject& o) { o.AddComponent<Mover>(); }, 4);
  vt::GameObject* lane = vt::GameObject::Create("lane");
  for (int i = 0; i < 4; ++i) vt::PoolManager::Despawn(vt::PoolManager::Spawn("Fxs", {}, vt::Quat::Identity(), lane));
  long before = gAllocations.load();
  for (auto _ : state) {
    vt::GameObject* o = vt::PoolManager::Spawn("Fxs", {1, 2, 3}, vt::Quat::Identity(), lane);
    benchmark::DoNotOptimize(o);
    vt::PoolManager::Despawn(o);
  }
  state.counters["allocs_per_round"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PoolTakeReturn);

}  // namespace

BENCHMARK_MAIN();
