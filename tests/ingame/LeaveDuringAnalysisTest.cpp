// Leaving a play while its song is being analysed: the in-game scene's cached
// analysis is told to stop, the one leaving does not wait for it, and the
// unfinished analysis is neither delivered nor stored.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

#include "music/SongFiles.h"
#include "ingame/MusicAnalysisComponent.h"
#include "music/AnalysisCache.h"
#include "music/ContentHash.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vt {
namespace {

using namespace std::chrono_literals;

bool WaitFor(const std::atomic<bool>& flag) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!flag.load() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  return flag.load();
}

AudioClipPtr QuietClip(int seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "quiet";
  clip->sampleRate = 44100;
  clip->channels = 2;
  clip->samples.assign(static_cast<std::size_t>(seconds) * 44100 * 2, 0.01f);
  return clip;
}

// An analysis that, like AnalyzeClip, checks its control as it goes, then
// lingers until the test opens the gate: a leaver that waited for it would
// find the gate still shut.
struct SlowAnalysis {
  std::promise<void> open;
  std::shared_future<void> gate = open.get_future().share();
  std::atomic<bool> started{false}, sawCancel{false}, gateWasOpen{false}, finished{false};

  AnalyzeWithControl Function() {
    return [this](const AudioClip& clip, AnalysisControl* control) {
      started.store(true);
      const auto deadline = std::chrono::steady_clock::now() + 10s;
      while (!(control && control->cancel.load()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
      sawCancel.store(control && control->cancel.load());
      gateWasOpen.store(gate.wait_for(10s) == std::future_status::ready);
      SongAnalysis unfinished;
      unfinished.sampleRate = clip.sampleRate;
      unfinished.channels = clip.channels;
      unfinished.totalFrames = clip.TotalAnalysisFrames();
      finished.store(true);
      return unfinished;
    };
  }
};

TEST(LeaveDuringAnalysis, DestroyingTheSongsObjectStopsTheCachedAnalysisWithoutWaiting) {
  testing::SongFiles files;
  const AnalysisCache cache(files.dir() / "AnalysisCache");
  auto output = AudioOutput::OpenNull(44100, 512, 2);
  const AudioClipPtr clip = QuietClip(4);
  SlowAnalysis slow;
  bool loaded = false;
  {
    Engine engine;
    GameObject* music = GameObject::Create("Music");
    auto* analysis =
        music->AddComponent<MusicAnalysisComponent>(*output, CachedAnalyzeFunction(cache, slow.Function()));
    analysis->onSongLoaded.Subscribe([&loaded] { loaded = true; });
    analysis->SetAudioClip(clip);
    engine.Tick(1.0 / 60);
    ASSERT_TRUE(WaitFor(slow.started));

    GameObject::DestroyImmediate(music);
    slow.open.set_value();
    ASSERT_TRUE(WaitFor(slow.finished));
    engine.Tick(1.0 / 60);
  }
  EXPECT_TRUE(slow.sawCancel) << "the analysis was not told to stop";
  EXPECT_TRUE(slow.gateWasOpen) << "leaving waited for the analysis";
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(std::filesystem::exists(cache.PathFor(HashClip(*clip)))) << "a cancelled analysis was stored";
}

}  // namespace
}  // namespace vt
