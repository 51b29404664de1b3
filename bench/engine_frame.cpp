// One engine frame of a busy play: a few hundred updating components, a node
// taken from and returned to a pool, one aim ray and one hub raise per frame.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
