#pragma once
// A few worker threads owned by the engine, for work that must not hold up a
// frame: decoding songs, analysing them, importing, downloading. Jobs run in
// the order they were posted, on whichever worker is free. Work whose result
// the game wants goes through RunOnWorker (a task) or Work (a handle polled
// once per frame), both in Work.h, which add cancellation and hand results
// back on the main thread; Post alone is for work nobody waits for, such as
// letting go of a large buffer.
//
// The threads start with the first job, so an engine that never needs one
// has none. Post is for the main thread only. Destroying the pool drops the
// jobs that have not started (each is told so) and waits for the ones
// running; their owners have cancelled them by then, so that wait is short.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vt {

class WorkerPool {
 public:
  static constexpr int kDefaultThreads = 3;  // a download, an analysis and a decode at once

  explicit WorkerPool(int threads = kDefaultThreads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues `run` for a worker; `drop` is called instead (on the destroying
  // thread) when the pool goes before the job started. With no worker thread
  // (none could be started) `run` runs at once on the caller.
  void Post(std::function<void()> run, std::function<void()> drop);

  // Worker threads running (none before the first job).
  int threadCount() const { return static_cast<int>(threads_.size()); }
  // Jobs posted and not yet started.
  std::size_t queued() const;

  // Headless runs on a simulated clock: a task awaiting work resumes on the
  // next frame, waiting for the work there, so it resumes on the same frame
  // every run.
  void SetResumeOnNextFrame(bool wait) { resumeOnNextFrame_ = wait; }
  bool resumeOnNextFrame() const { return resumeOnNextFrame_; }

 private:
  struct Job {
    std::function<void()> run;
    std::function<void()> drop;
  };
  void StartThreads();
  void Serve();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  bool resumeOnNextFrame_ = false;
  int wanted_;
  bool started_ = false;
  std::vector<std::thread> threads_;  // last: started once the queue exists
};

}  // namespace vt
