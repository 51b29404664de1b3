// A manager lookup, GetInstance() through the single-instance rule (a liveness
// check of the registered object), beside a plain pointer read. A busy play
// frame makes a few dozen lookups.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SingleInstance.h"

namespace {

class Manager : public vt::Component {
 public:
  ~Manager() override { instance.Release(*this); }
  static Manager* GetInstance() { return instance.Get(); }
  void Awake() override { instance.ClaimPersistent(*this); }

 private:
  static inline vt::SingleInstance<Manager> instance{"Manager"};
};

void BM_GetInstance(benchmark::State& state) {
  vt::Engine engine;
  vt::GameObject::Create("manager")->AddComponent<Manager>();
  for (auto _ : state) benchmark::DoNotOptimize(Manager::GetInstance());
}
BENCHMARK(BM_GetInstance);

void BM_PlainPointer(benchmark::State& state) {
  vt::Engine engine;
  Manager* registered = vt::GameObject::Create("manager")->AddComponent<Manager>();
  Manager* volatile slot = registered;
  for (auto _ : state) benchmark::DoNotOptimize(static_cast<Manager*>(slot));
}
BENCHMARK(BM_PlainPointer);

}  // namespace

BENCHMARK_MAIN();
