// Background work: it runs on a worker and its task resumes on the main
// thread in a later frame; leaving the task cancels the work without waiting
// for it and drops its result; failures arrive as no result.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Work.h"

namespace vt {
namespace {

using namespace std::chrono_literals;

// Frames until `done` holds, with a little real time between them for the workers.
bool StepUntil(Engine& engine, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    engine.Tick(1.0 / 60);
    std::this_thread::sleep_for(1ms);
  }
  return done();
}

bool WaitFor(const std::atomic<bool>& flag) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!flag.load() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  return flag.load();
}

TEST(EngineWork, RunsOnAWorkerAndResumesOnTheMainThreadInALaterFrame) {
  Engine engine;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id workedOn, resumedOn;
  std::optional<int> got;
  std::uint64_t resumedFrame = 0;
  auto body = [&]() -> Task {
    auto asking = RunOnWorker(engine.workers(), [&workedOn](std::stop_token) {
      workedOn = std::this_thread::get_id();
      return 42;
    });
    got = co_await asking;
    resumedOn = std::this_thread::get_id();
    resumedFrame = engine.clock().frameCount;
  };
  const std::uint64_t startFrame = engine.clock().frameCount;
  engine.StartTask(body());
  EXPECT_FALSE(got) << "resumed inside Start";
  ASSERT_TRUE(StepUntil(engine, [&] { return got.has_value(); }));
  EXPECT_EQ(*got, 42);
  EXPECT_NE(workedOn, mainThread);
  EXPECT_EQ(resumedOn, mainThread);
  EXPECT_GT(resumedFrame, startFrame);
}

class Waiter : public Component {
 public:
  std::function<Work<std::shared_ptr<std::string>>::Function()> makeWork;
  std::stop_token stop;
  bool resumed = false;
  bool gotResult = false;
  Task Run() {
    auto working = RunOnWorker(workers(), makeWork(), stop);
    std::optional<std::shared_ptr<std::string>> result = co_await working;
    resumed = true;
    gotResult = result.has_value();
  }

 private:
  static WorkerPool& workers() { return Engine::Current()->workers(); }
};

// However the task is left, the work is told to stop, the one leaving does
// not wait for the work, and what the work returns afterwards is not delivered.
TEST(EngineWork, LeavingCancelsTheWorkWithoutWaitingAndDropsItsResult) {
  enum class After { OwnerGone, NotResumed, ResumedWithoutResult };
  struct Case {
    const char* how;
    std::function<void(GameObject*, Waiter*, std::stop_source&)> leave;
    After after;
  };
  const Case cases[] = {
      {"destroy the owner", [](GameObject* o, Waiter*, std::stop_source&) { GameObject::DestroyImmediate(o); },
       After::OwnerGone},
      {"deactivate the owner", [](GameObject* o, Waiter*, std::stop_source&) { o->SetActive(false); },
       After::NotResumed},
      {"stop the owner's tasks", [](GameObject*, Waiter* w, std::stop_source&) { w->StopAllCoroutines(); },
       After::NotResumed},
      {"raise the caller's stop token", [](GameObject*, Waiter*, std::stop_source& s) { s.request_stop(); },
       After::ResumedWithoutResult},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Engine engine;
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    auto sawStop = std::make_shared<std::atomic<bool>>(false);
    auto gateWasOpen = std::make_shared<std::atomic<bool>>(false);
    auto started = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::stop_source callerStop;

    GameObject* owner = GameObject::Create("owner");
    auto* waiter = owner->AddComponent<Waiter>();
    waiter->stop = callerStop.get_token();
    // The work ignores its token until the gate opens: a leaver that waited for it would find the gate shut.
    waiter->makeWork = [=] {
      return [=](std::stop_token stop) {
        started->store(true);
        gateWasOpen->store(gate.wait_for(10s) == std::future_status::ready);
        sawStop->store(stop.stop_requested());
        auto result = std::make_shared<std::string>("a result nobody wants");
        finished->store(true);
        return result;
      };
    };
    waiter->StartCoroutine(waiter->Run());
    engine.Tick(1.0 / 60);
    ASSERT_TRUE(WaitFor(*started));  // work cancelled before it starts never runs

    c.leave(owner, waiter, callerStop);
    engine.Tick(1.0 / 60);  // an inactive owner's tasks end in the frame
    open.set_value();
    ASSERT_TRUE(WaitFor(*finished));
    EXPECT_TRUE(gateWasOpen->load()) << "leaving waited for the work";
    EXPECT_TRUE(sawStop->load()) << "the work was not told to stop";
    for (int i = 0; i < 5; ++i) engine.Tick(1.0 / 60);
    if (c.after == After::ResumedWithoutResult) {
      EXPECT_TRUE(waiter->resumed);
      EXPECT_FALSE(waiter->gotResult);
    } else if (c.after == After::NotResumed) {
      EXPECT_FALSE(waiter->resumed);
    }
  }
}

TEST(EngineWork, AHandleHandsOutItsResultOnceUnlessCancelled) {
  struct Case {
    const char* how;
    std::function<void(Work<int>&, std::stop_source&)> after;  // once the work has returned
    bool delivered;
  };
  const Case cases[] = {
      {"left alone", [](Work<int>&, std::stop_source&) {}, true},
      {"cancelled after it returned", [](Work<int>& w, std::stop_source&) { w.Cancel(); }, false},
      {"the owner's token raised after it returned", [](Work<int>&, std::stop_source& s) { s.request_stop(); }, false},
      {"replaced by an empty handle", [](Work<int>& w, std::stop_source&) { w = Work<int>(); }, false},
  };
  WorkerPool pool(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::stop_source owner;
    Work<int> work(pool, [](std::stop_token) { return 5; }, owner.get_token());
    work.Wait();
    ASSERT_TRUE(work.IsDone());
    c.after(work, owner);
    EXPECT_EQ(work.Take(), c.delivered ? std::optional<int>(5) : std::nullopt);
    EXPECT_EQ(work.Take(), std::nullopt) << "handed out twice";
  }
}

TEST(EngineWork, WorkCancelledWhileQueuedNeverRuns) {
  WorkerPool pool(1);
  std::promise<void> open;
  std::shared_future<void> gate = open.get_future().share();
  Work<int> busy(pool, [gate](std::stop_token) {
    gate.wait_for(10s);
    return 1;
  });
  auto ran = std::make_shared<std::atomic<bool>>(false);
  Work<int> queued(pool, [ran](std::stop_token) {
    ran->store(true);
    return 2;
  });
  Work<int> watcher = std::move(queued);  // a moved handle still owns the work
  watcher.Cancel();
  Work<int> after(pool, [](std::stop_token) { return 3; });
  open.set_value();
  after.Wait();
  EXPECT_FALSE(ran->load());
  EXPECT_EQ(after.Take(), 3);
  EXPECT_EQ(busy.Take(), 1);
}

TEST(EngineWork, ManyJobsInARowAndSideBySideAllArrive) {
  Engine engine;
  std::vector<int> inOrder;
  bool sequenceDone = false;
  auto sequence = [&]() -> Task {
    for (int i = 0; i < 100; ++i) {
      auto squaring = RunOnWorker(engine.workers(), [i](std::stop_token) { return i * i; });
      std::optional<int> square = co_await squaring;
      inOrder.push_back(square.value_or(-1));
    }
    sequenceDone = true;
  };
  constexpr int kSideBySide = 20;
  std::vector<std::optional<std::string>> named(kSideBySide);
  auto one = [&](int index) -> Task {
    auto naming = RunOnWorker(engine.workers(), [index](std::stop_token) {
      std::this_thread::sleep_for(std::chrono::microseconds(200 * (index % 3)));
      return "job " + std::to_string(index);
    });
    named[index] = co_await naming;
  };
  engine.StartTask(sequence());
  for (int i = 0; i < kSideBySide; ++i) engine.StartTask(one(i));
  ASSERT_TRUE(StepUntil(engine, [&] {
    if (!sequenceDone) return false;
    for (const auto& n : named)
      if (!n) return false;
    return true;
  }));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(inOrder[i], i * i);
  for (int i = 0; i < kSideBySide; ++i) EXPECT_EQ(*named[i], "job " + std::to_string(i));
  EXPECT_EQ(engine.scheduler().Count(), 0u);
}

TEST(EngineWork, AFailureArrivesAsNoResultAndTheTaskGoesOn) {
  struct Case {
    const char* what;
    std::function<int(std::stop_token)> work;
  };
  const Case cases[] = {
      {"a standard exception", [](std::stop_token) -> int { throw std::runtime_error("the file is damaged"); }},
      {"anything else thrown", [](std::stop_token) -> int { throw 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    bool resumed = false;
    std::optional<int> result = 1;
    auto body = [&]() -> Task {
      auto failing = RunOnWorker(engine.workers(), c.work);
      result = co_await failing;
      resumed = true;
    };
    engine.StartTask(body());
    ASSERT_TRUE(StepUntil(engine, [&] { return resumed; }));
    EXPECT_EQ(result, std::nullopt);
  }
}

// On a simulated clock the task resumes on the next frame, however long the work takes.
TEST(EngineWork, HeadlessRunsResumeOnTheNextFrameEveryTime) {
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    Engine engine;
    engine.workers().SetResumeOnNextFrame(true);
    std::uint64_t resumedFrame = 0;
    auto body = [&]() -> Task {
      auto sleeping = RunOnWorker(engine.workers(), [run](std::stop_token) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * run));
        return true;
      });
      co_await sleeping;
      resumedFrame = engine.clock().frameCount;
    };
    engine.StartTask(body());
    const std::uint64_t startFrame = engine.clock().frameCount;
    engine.Tick(1.0 / 60);
    EXPECT_EQ(resumedFrame, startFrame + 1);
  }
}

}  // namespace
}  // namespace vt
