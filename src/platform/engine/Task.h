#pragma once
// Resumable game tasks as C++20 coroutines. A function returning Task may
// co_await:
//   WaitForSeconds{s}          game seconds (stops while Time's timeScale is 0)
//   WaitForSecondsRealtime{s}  real seconds, ignoring the time scale
//   DelayRealtime{ms}          real milliseconds
//   NextFrame{}                the next frame's task phase
//   EndOfFrame{}               this frame's end (after LateUpdate)
//   WaitUntil{predicate}       the first task phase, from the next frame on, where it holds
//   another Task               runs it inline and continues when it finishes
// A Task does nothing until it is started (Component::StartCoroutine or
// Engine::StartTask) or awaited; waits resume only inside the engine's frame.
// Waits always last at least to the next frame, except EndOfFrame.
#include <coroutine>
#include <functional>
#include <utility>

namespace vt {

class Task {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a task from another task.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const noexcept {}

  std::coroutine_handle<promise_type> handle() const { return handle_; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };

namespace detail {
// Records the wait on the task being resumed; defined by the scheduler.
void SuspendCurrentTask(std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                        const std::function<bool()>* predicate);
}  // namespace detail

template <WaitKind K>
struct TimedWait {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { detail::SuspendCurrentTask(h, K, seconds, nullptr); }
  void await_resume() const noexcept {}
};

struct WaitForSeconds : TimedWait<WaitKind::GameSeconds> {
  explicit WaitForSeconds(double s) { seconds = s; }
};
struct WaitForSecondsRealtime : TimedWait<WaitKind::RealSeconds> {
  explicit WaitForSecondsRealtime(double s) { seconds = s; }
};
struct DelayRealtime : TimedWait<WaitKind::RealSeconds> {
  explicit DelayRealtime(int milliseconds) { seconds = milliseconds / 1000.0; }
};
struct NextFrame : TimedWait<WaitKind::NextFrame> {};
struct EndOfFrame : TimedWait<WaitKind::EndOfFrame> {};

struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SuspendCurrentTask(h, WaitKind::Until, 0, &predicate);
  }
  void await_resume() const noexcept {}
};

}  // namespace vt
