/*
 * Runs posted closures on threads that share one queue under mutex_. Post appends a job and wakes
 * one thread; Serve takes jobs from the front and runs them with the lock released. The destructor
 * ends every Serve loop by setting stopping_ and emptying the queue, then joins.
 */
#include "platform/engine/WorkerPool.h"

#include <string>
#include <system_error>
#include <utility>

#include "platform/Log.h"

namespace vt {

WorkerPool::WorkerPool(int threads) : wanted_(threads) {}

void WorkerPool::StartThreads() {
  // Set before the attempt, so a failed start is not tried again on later posts.
  started_ = true;
  const int threads = wanted_;
  for (int i = 0; i < threads; ++i) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error& e) {
      LogWarning(std::string("Worker thread not started (") + e.what() + "); " + std::to_string(threads_.size()) +
                 " of " + std::to_string(threads) + " running");
      break;
    }
  }
  if (threads_.empty() && threads > 0) LogWarning("No worker thread: background work runs in the frame");
}

WorkerPool::~WorkerPool() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Taken out under the lock but told afterwards, so a drop callback can call queued() without
    // deadlock.
    dropped.swap(queue_);
  }
  wake_.notify_all();
  for (Job& job : dropped)
    if (job.drop) job.drop();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Post(std::function<void()> run, std::function<void()> drop) {
  if (!started_) StartThreads();
  if (threads_.empty()) {
    run();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(run), std::move(drop)});
  }
  wake_.notify_one();
}

std::size_t WorkerPool::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void WorkerPool::Serve() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // The wait ends with an empty queue only once stopping_ is set.
      if (queue_.empty()) return;  // stopping
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job.run();
  }
}

}  // namespace vt
