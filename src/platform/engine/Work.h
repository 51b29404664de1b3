#pragma once
// One piece of work on the engine's worker pool, and the one way game code
// runs anything off the main thread.
//
//   auto decoding = RunOnWorker(pool, work, stopToken);
//   std::optional<T> result = co_await decoding;
//
// in a Task runs `work(std::stop_token)` on a worker and resumes the task on
// the main thread, in the task phase of a later frame, never on the worker.
// The result is none when the work failed (its exception is logged, never
// rethrown) or was cancelled. Leaving the task (its owner destroyed, the task
// stopped) or raising `stopToken` cancels the work without waiting for it: the
// work sees its token raised and should return soon; whatever it returns then
// is dropped. Work must therefore own (or share) everything it touches.
//
// Work<T> is the same thing as a handle for code that polls once per frame
// instead of awaiting: destroying or reassigning it cancels, IsDone tells when
// Take can hand out the result.
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Log.h"
#include "platform/engine/Task.h"
#include "platform/engine/WorkerPool.h"

namespace vt {

template <class T>
class Work {
 public:
  using Function = std::function<T(std::stop_token)>;

  Work() = default;
  // Posts `work` at once. `stop` (optional) cancels it as Cancel does.
  Work(WorkerPool& pool, Function work, std::stop_token stop = {}) : state_(std::make_shared<State>()) {
    if (stop.stop_possible())
      onStop_ = std::make_unique<std::stop_callback<RequestStop>>(std::move(stop), RequestStop{state_->stop});
    pool.Post([state = state_, work = std::move(work)] { state->Run(work); }, [state = state_] { state->Finish(); });
  }
  Work(Work&&) noexcept = default;
  Work& operator=(Work&& other) noexcept {
    if (this != &other) {
      Cancel();
      state_ = std::move(other.state_);
      onStop_ = std::move(other.onStop_);
    }
    return *this;
  }
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;
  ~Work() { Cancel(); }

  bool valid() const { return state_ != nullptr; }
  // The work has returned, failed, been cancelled or dropped by the pool.
  bool IsDone() const { return !state_ || state_->finished.load(std::memory_order_acquire); }
  // Blocks until IsDone: for headless runs that want the same frame every run.
  void Wait() const {
    if (state_) state_->finished.wait(false, std::memory_order_acquire);
  }
  // Asks the work to stop and gives up its result; never waits.
  void Cancel() {
    if (state_) state_->stop.request_stop();
    state_.reset();
    onStop_.reset();
  }
  // Once done: the result, unless the work failed or was cancelled; handed out once.
  std::optional<T> Take() {
    if (!IsDone() || !state_) return std::nullopt;
    std::shared_ptr<State> state = std::move(state_);
    onStop_.reset();
    if (state->stop.stop_requested()) return std::nullopt;
    return std::move(state->result);
  }

 private:
  struct State {
    std::stop_source stop;
    std::optional<T> result;
    std::atomic<bool> finished{false};

    void Run(const Function& work) {
      if (!stop.stop_requested()) {
        try {
          result.emplace(work(stop.get_token()));
        } catch (const std::exception& e) {
          LogError(std::string("Background work failed: ") + e.what());
        } catch (...) {
          LogError("Background work failed with an unknown error");
        }
      }
      Finish();
    }
    void Finish() {
      finished.store(true, std::memory_order_release);
      finished.notify_all();
    }
  };
  struct RequestStop {
    std::stop_source source;
    void operator()() const { source.request_stop(); }
  };

  std::shared_ptr<State> state_;
  std::unique_ptr<std::stop_callback<RequestStop>> onStop_;  // links the owner's stop token
};

// What RunOnWorker returns: work a task is about to await, posted when awaited.
// It is awaited by name, never as a temporary (`co_await RunOnWorker(...)`
// does not compile): GCC 12 destroys the temporaries of a full expression
// holding a co_await twice, which would free the work's captures twice.
template <class T>
class PendingWork {
 public:
  PendingWork(WorkerPool& pool, typename Work<T>::Function work, std::stop_token stop)
      : pool_(pool), function_(std::move(work)), stop_(std::move(stop)) {}
  PendingWork(const PendingWork&) = delete;
  PendingWork& operator=(const PendingWork&) = delete;

  // Trivially destructible on purpose: it is the co_await's own temporary.
  struct Awaiter {
    PendingWork* pending;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> task) const { pending->Suspend(task); }
    std::optional<T> await_resume() const { return pending->work_.Take(); }
  };
  Awaiter operator co_await() & { return Awaiter{this}; }
  void operator co_await() && = delete;

 private:
  void Suspend(std::coroutine_handle<> task) {
    work_ = Work<T>(pool_, std::move(function_), stop_);
    if (pool_.resumeOnNextFrame())
      ready_ = [this] {
        work_.Wait();
        return true;
      };
    else
      ready_ = [this] { return work_.IsDone(); };
    detail::SuspendCurrentTask(task, WaitKind::Until, 0, &ready_);
  }

  WorkerPool& pool_;
  typename Work<T>::Function function_;
  std::stop_token stop_;
  Work<T> work_;  // cancelled when the waiting task goes
  std::function<bool()> ready_;
};

//   auto decoding = RunOnWorker(pool, [..](std::stop_token stop) { ...; return value; }, stopToken);
//   std::optional<decltype(value)> result = co_await decoding;
// See the top of this file.
template <class Fn>
PendingWork<std::invoke_result_t<Fn&, std::stop_token>> RunOnWorker(WorkerPool& pool, Fn&& work,
                                                                   std::stop_token stop = {}) {
  using T = std::invoke_result_t<Fn&, std::stop_token>;
  static_assert(!std::is_void_v<T>, "background work returns a value (a bool will do)");
  return PendingWork<T>(pool, std::forward<Fn>(work), std::move(stop));
}

}  // namespace vt
