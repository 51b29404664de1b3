#include "platform/engine/Scheduler.h"

#include <cassert>
#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vt {

namespace {
thread_local Scheduler* tRunning = nullptr;
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("Task failed: ") + e.what());
  } catch (...) {
    LogError("Task failed with an unknown error");
  }
}

namespace detail {
void SuspendCurrentTask(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                        const std::function<bool()>* predicate) {
  assert(tRunning && "task waits only work inside a started task");
  tRunning->SuspendCurrent(leaf, kind, seconds, predicate);
}
}  // namespace detail

Scheduler::~Scheduler() {
  tearingDown_ = true;
  std::vector<std::unique_ptr<Entry>> doomed;
  doomed.swap(entries_);
  doomed.clear();
}

std::uint64_t Scheduler::Start(Task task, ObjectHandle owner, const Component* comp) {
  if (!task.valid() || task.done() || tearingDown_) return 0;
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.id = nextId_++;
  e.owned = owner.IsBound();
  e.owner = std::move(owner);
  e.comp = comp;
  e.root = std::move(task);
  entries_.push_back(std::move(entry));
  std::uint64_t id = e.id;
  ++phaseDepth_;
  Resume(e, e.root.handle());
  --phaseDepth_;
  bool finished = e.stopped;
  if (phaseDepth_ == 0) Compact();
  (void)finished;
  return id;
}

void Scheduler::SuspendCurrent(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                               const std::function<bool()>* predicate) {
  Entry* e = current_;
  assert(e);
  e->leaf = leaf;
  e->kind = kind;
  e->suspendFrame = clock_.frameCount;
  e->predicate = predicate;
  double now = kind == WaitKind::GameSeconds ? clock_.time : clock_.unscaledTime;
  e->until = now + seconds;
}

void Scheduler::Resume(Entry& e, std::coroutine_handle<> h) {
  Entry* prevEntry = current_;
  Scheduler* prevSched = tRunning;
  current_ = &e;
  tRunning = this;
  e.running = true;
  e.kind = WaitKind::None;
  h.resume();
  e.running = false;
  current_ = prevEntry;
  tRunning = prevSched;
  if (e.root.done()) e.stopped = true;
}

bool Scheduler::Ready(const Entry& e) const {
  if (e.kind == WaitKind::EndOfFrame || e.kind == WaitKind::None) return false;
  if (clock_.frameCount <= e.suspendFrame) return false;
  switch (e.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return clock_.time + kTimeEpsilon >= e.until;
    case WaitKind::RealSeconds: return clock_.unscaledTime + kTimeEpsilon >= e.until;
    case WaitKind::Until: return e.predicate && (*e.predicate)();
    default: return false;
  }
}

void Scheduler::ResumeFramePhase() {
  ++phaseDepth_;
  std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.running) continue;
    if (e.owned) {
      GameObject* o = e.owner.Get();
      if (!o || !o->activeInHierarchy()) {
        e.stopped = true;
        continue;
      }
    }
    if (Ready(e)) Resume(e, e.leaf);
  }
  --phaseDepth_;
  if (phaseDepth_ == 0) Compact();
}

void Scheduler::ResumeEndOfFrame() {
  ++phaseDepth_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.running || e.kind != WaitKind::EndOfFrame) continue;
    if (e.owned && !e.owner.IsAlive()) {
      e.stopped = true;
      continue;
    }
    Resume(e, e.leaf);
  }
  --phaseDepth_;
  if (phaseDepth_ == 0) Compact();
}

void Scheduler::Stop(std::uint64_t id) {
  if (tearingDown_ || id == 0) return;
  for (auto& e : entries_)
    if (e->id == id) e->stopped = true;
  if (phaseDepth_ == 0) Compact();
}

void Scheduler::StopOwnedBy(const GameObject* owner) {
  if (tearingDown_) return;
  bool any = false;
  for (auto& e : entries_) {
    if (e->owned && !e->stopped && (e->owner.Get() == owner || !e->owner.IsAlive())) {
      e->stopped = true;
      any = true;
    }
  }
  if (any && phaseDepth_ == 0) Compact();
}

void Scheduler::StopStartedBy(const Component* comp) {
  if (tearingDown_) return;
  for (auto& e : entries_)
    if (e->comp == comp) e->stopped = true;
  if (phaseDepth_ == 0) Compact();
}

bool Scheduler::IsRunning(std::uint64_t id) const {
  for (const auto& e : entries_)
    if (e->id == id) return !e->stopped;
  return false;
}

std::size_t Scheduler::Count() const {
  std::size_t n = 0;
  for (const auto& e : entries_) n += e->stopped ? 0 : 1;
  return n;
}

void Scheduler::Compact() {
  // Frames are destroyed after leaving the list: their destructors may start or stop tasks.
  // The list of the doomed keeps its storage between calls, so finishing tasks allocates nothing.
  std::vector<std::unique_ptr<Entry>> doomed = std::move(doomed_);
  std::size_t keep = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->stopped && !entries_[i]->running)
      doomed.push_back(std::move(entries_[i]));
    else
      entries_[keep++] = std::move(entries_[i]);
  }
  entries_.resize(keep);
  ++phaseDepth_;
  doomed.clear();
  --phaseDepth_;
  doomed_ = std::move(doomed);
}

}  // namespace vt
