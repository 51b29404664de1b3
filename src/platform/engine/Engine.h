#pragma once
// The engine: owns the scenes and their objects, the clocks, input, tasks,
// tweens, pools and the background workers, and runs the frame. One Engine is live at a time
// (Engine::Current()); the app creates it at start-up, tests create their own.
//
// Tick(realDeltaSeconds) runs one frame:
//   input  → Start (new components) → Update → task phase → tweens
//   → fixed steps (as many as the game-time accumulator allows) → LateUpdate
//   → end of frame (EndOfFrame waits, deferred destroys, pending scene loads).
// Step(frames, dt) is the manual clock for tests and tools.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorkerPool.h"

namespace vt {

class Component;
class GameObject;
class Scene;
class AsyncOperation;
class TweenManager;
class PoolManagerState;

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current() { return current_; }

  void Tick(double realDeltaSeconds);
  void Step(int frames, double realDeltaSeconds);
  bool inFrame() const { return inFrame_; }

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  InputState& input() { return input_; }
  Scheduler& scheduler() { return scheduler_; }
  // Where background work runs (see Work.h); outlives every task and object.
  WorkerPool& workers() { return workers_; }
  TweenManager& tweens() { return *tweens_; }
  PoolManagerState& pools() { return *pools_; }

  // A task owned by no object: it runs until it finishes or is stopped.
  std::uint64_t StartTask(Task task) { return scheduler_.Start(std::move(task)); }
  void StopTask(std::uint64_t id) { scheduler_.Stop(id); }

  // Scenes (reached by game code through SceneManager).
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
  bool LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistent_; }
  // Frames an asynchronous load takes before the scene switches (at least 1).
  void SetAsyncLoadFrames(int frames) { asyncLoadFrames_ = frames < 1 ? 1 : frames; }

  // Objects created inside a batch get Awake/OnEnable only when the batch
  // closes, so a whole scene or template exists before any of it wakes.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  // Calls fn for every live object, persistent set first, depth-first.
  void ForEachObject(const std::function<void(GameObject&)>& fn);
  std::size_t liveObjectCount() const { return liveObjects_; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component* c);
  void Unregister(Component* c);
  void QueueDestroy(GameObject* obj);
  void FlushDestroys();
  void DoLoadScene(const std::string& name);
  void RunPhase(void (Component::*fn)(), bool requireStarted);
  void RunFixedSteps();
  void AdvanceAsyncLoads();

  static inline Engine* current_ = nullptr;

  Clock clock_;
  InputState input_;
  WorkerPool workers_;  // before the scheduler and the scenes: their work is cancelled first
  Scheduler scheduler_{clock_};
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<PoolManagerState> pools_;

  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> activeScene_;
  std::map<std::string, SceneBuilder> builders_;
  std::string pendingLoad_;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
  int asyncLoadFrames_ = 3;

  std::vector<Component*> registry_;
  std::size_t registryHoles_ = 0;
  std::vector<Component*> batchPending_;
  std::vector<Component*> batchWaking_;
  bool loadingScene_ = false;
  int batchDepth_ = 0;
  std::vector<ObjectHandle> destroyQueue_;
  std::size_t liveObjects_ = 0;
  bool inFrame_ = false;
  bool tearingDown_ = false;
};

// The current engine's workers; without an engine (tools, some tests), a pool
// of one worker made in `own`, which the caller keeps for as long as its work.
WorkerPool& EngineWorkersOr(std::unique_ptr<WorkerPool>& own);

}  // namespace vt
