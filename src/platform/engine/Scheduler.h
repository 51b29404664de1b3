#pragma once
// Runs the engine's resumable tasks. Each started task is an entry with an
// optional owner object; the engine resumes waiting entries in its task phase
// (after Update) and at the end of the frame. An entry whose owner has been
// destroyed or has become inactive is destroyed without resuming.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Task.h"

namespace vt {

struct Clock;
class GameObject;
class Component;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the task at once to its first wait. Returns its id (0 for an empty task);
  // an id stays unique for the scheduler's life.
  std::uint64_t Start(Task task, ObjectHandle owner = {}, const Component* comp = nullptr);
  void Stop(std::uint64_t id);
  void StopOwnedBy(const GameObject* owner);
  void StopStartedBy(const Component* comp);
  bool IsRunning(std::uint64_t id) const;
  std::size_t Count() const;

  void ResumeFramePhase();
  void ResumeEndOfFrame();

  // Called by the wait awaiters through detail::SuspendCurrentTask.
  void SuspendCurrent(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                      const std::function<bool()>* predicate);

 private:
  struct Entry {
    std::uint64_t id = 0;
    Task root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::uint64_t suspendFrame = 0;
    const std::function<bool()>* predicate = nullptr;
    ObjectHandle owner;
    bool owned = false;
    const Component* comp = nullptr;
    bool stopped = false;
    bool running = false;
  };
  void Resume(Entry& e, std::coroutine_handle<> h);
  bool Ready(const Entry& e) const;
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> doomed_;  // empty; storage for Compact
  std::uint64_t nextId_ = 1;
  Entry* current_ = nullptr;
  const Clock& clock_;
  bool tearingDown_ = false;
  int phaseDepth_ = 0;
};

}  // namespace vt
