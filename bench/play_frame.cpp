// The CPU a busy play costs per frame in the game's window: the real session
// and in-game scene, drawn through the platform's window and renderer as the
// play command does, with `--nodes` nodes kept in flight (made by the node
// spawner at frames spread ahead of the song's current frame, topped up as they
// leave) and effects going off (glass breaks from the "Fxs" pool, the scene's
// particle effects restarted in turn). A perfect player takes every node out
// on its frame, so the play never ends.
//
// Measured per frame, after a warm-up: the thread CPU time of the engine's
// frame plus the drawing (GameFrame, before present), and the whole process'
// CPU time per frame (present, SDL and audio threads included) for context.
// Prints p50 / p99 / max and the frames over 4 ms. Needs a display:
//   Xvfb :89 -screen 0 1280x720x24 &
//   DISPLAY=:89 SDL_AUDIODRIVER=dummy bench_play_frame --frames 1200 --nodes 300
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

#include "app/GameFrame.h"
#include "app/GameSession.h"
#include "core/GameEventManager.h"
#include "ingame/GlassBreak.h"
#include "ingame/Node.h"
#include "ingame/NodeCreator.h"
#include "ingame/NoteController.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/AppRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/PoolManager.h"

namespace vt {
namespace {

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

struct Args {
  int frames = 1200;
  int warmup = 240;
  int nodes = 300;
  int song = 1;
  int mode = 3;
};

// Keeps the play busy: nodes in flight, effects going, every node taken out
// on its frame. All of it runs outside the measured part of the frame.
class Crowd {
 public:
  explicit Crowd(int target) : target_(target) {}

  // Returns the nodes in play after topping up.
  int Keep(Engine& engine, int frame) {
    NodeCreator* spawner = NodeCreator::GetInstance();
    NoteController* conductor = NoteController::GetInstance();
    if (!spawner || !conductor) return 0;
    int inPlay = 0;
    nodes_.clear();
    engine.ForEachObject([this](GameObject& obj) {
      if (Node* node = obj.activeInHierarchy() ? obj.GetComponent<Node>() : nullptr; node && node->inPlay())
        nodes_.push_back(node);
    });
    for (Node* node : nodes_) {
      if (node->index <= frame) {
        PoolManager::Despawn(node->gameObject());  // a hit, as the aim would take it
      } else {
        ++inPlay;
      }
    }
    // One node per frame index ahead of the song, the nearest free ones first.
    next_ = std::max(next_, frame + kLead);
    for (; inPlay < target_; ++inPlay) spawner->CreateNode(next_++, conductor->currSpeedNode, 0);
    return inPlay;
  }

  void Effects(Engine& engine, std::uint64_t tick) {
    if (effects_.empty()) {
      engine.ForEachObject([this](GameObject& obj) {
        for (const auto& c : obj.components())
          if (auto* fx = dynamic_cast<ParticleEffect*>(c.get())) effects_.push_back(fx);
      });
    }
    if (tick % 3 == 0)  // each lasts half a second: about ten at a time
      PoolManager::Spawn(GlassBreak::POOL_NAME, {static_cast<float>(tick % 7) - 3.0f, 1.0f, 8.0f});
    if (!effects_.empty() && tick % 2 == 0) effects_[(tick / 2) % effects_.size()]->Play();
  }

 private:
  static constexpr int kLead = 12;  // frames: the closest a new node is sent
  int target_;
  int next_ = 0;
  std::vector<Node*> nodes_;
  std::vector<ParticleEffect*> effects_;
};

int Run(const Args& args) {
  SetLogToStderr(false);
  std::string pattern = "/tmp/vt-play-frame-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern.data());
  SetDataDir(dir / "data");
  PlayerPrefs::OpenInMemory();

  GameSessionOptions options;
  options.seed = 11;
  auto session = GameSession::Start(options);
  if (!session) return 1;
  std::string error;
  if (!session->StartCataloguePlay(args.song, args.mode, &error)) {
    std::fprintf(stderr, "play_frame: %s\n", error.c_str());
    return 1;
  }
  GameFrame gameFrame(*session);
  Crowd crowd(args.nodes);
  std::vector<double> cpu, process, wall;
  std::vector<int> live;
  bool touched = false;
  int measured = -args.warmup;
  double processBefore = 0;

  RunOptions run;
  run.maxFramesPerSecond = 60;
  const int code = RunWindowedLoop(run, [&](FrameContext& context) {
    Engine& engine = session->engine();
    NoteController* conductor = NoteController::GetInstance();
    if (!touched && conductor && context.frameIndex > 2) {
      Input::InjectFingerDown(0, {640, 600});
      touched = true;
    }
    const bool playing = conductor && conductor->musicAnalyzer && conductor->isPlaying;
    if (playing) {
      const int inPlay = crowd.Keep(engine, conductor->musicAnalyzer->currentFrame());
      crowd.Effects(engine, context.frameIndex);
      if (measured >= 0) live.push_back(inPlay);
    }
    const double now = ProcessCpuMs();
    if (measured > 0) process.push_back(now - processBefore);
    processBefore = now;

    const double cpuStart = ThreadCpuMs();
    timespec w0{}, w1{};
    clock_gettime(CLOCK_MONOTONIC, &w0);
    gameFrame(context);
    clock_gettime(CLOCK_MONOTONIC, &w1);
    const double cpuMs = ThreadCpuMs() - cpuStart;

    if (!playing) return;
    if (measured >= 0) {
      cpu.push_back(cpuMs);
      wall.push_back((w1.tv_sec - w0.tv_sec) * 1e3 + (w1.tv_nsec - w0.tv_nsec) / 1e6);
    }
    if (++measured >= args.frames) context.quitRequested = true;
    if (context.runSeconds > 120) context.quitRequested = true;  // never hang a run
  });
  session.reset();
  PlayerPrefs::Close();
  std::filesystem::remove_all(dir);
  if (code != 0 || cpu.empty()) {
    std::fprintf(stderr, "play_frame: the window or the play did not run\n");
    return 1;
  }
  const auto over = std::count_if(cpu.begin(), cpu.end(), [](double ms) { return ms > 4.0; });
  double liveSum = 0;
  for (int n : live) liveSum += n;
  std::printf("frames %zu  nodes in play avg %.0f min %d\n", cpu.size(), liveSum / std::max<std::size_t>(1, live.size()),
              live.empty() ? 0 : *std::min_element(live.begin(), live.end()));
  std::printf("update+draw CPU ms   p50 %.3f  p99 %.3f  max %.3f  over 4 ms: %ld\n", Percentile(cpu, 0.5),
              Percentile(cpu, 0.99), *std::max_element(cpu.begin(), cpu.end()), static_cast<long>(over));
  std::printf("update+draw wall ms  p50 %.3f  p99 %.3f  max %.3f\n", Percentile(wall, 0.5), Percentile(wall, 0.99),
              *std::max_element(wall.begin(), wall.end()));
  std::printf("process CPU ms/frame p50 %.3f  p99 %.3f  (all threads, present included)\n",
              Percentile(process, 0.5), Percentile(process, 0.99));
  return 0;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  vt::Args args;
  CLI::App app{"Per-frame CPU of a busy play in the game's window"};
  app.add_option("--frames", args.frames, "Frames measured after the warm-up");
  app.add_option("--warmup", args.warmup, "Frames of play before measuring");
  app.add_option("--nodes", args.nodes, "Nodes kept in flight");
  app.add_option("--song", args.song, "Built-in catalogue song id");
  app.add_option("--mode", args.mode, "Difficulty mode 0..3");
  CLI11_PARSE(app, argc, argv);
  return vt::Run(args);
}
