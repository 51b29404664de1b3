// A synthesised song through the real onset analysis, the level and the
// conductor on the platform's music-analysis component: what the spawner is
// asked for at each level.
#include "ingame/PlayableLevel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "ingame/MusicAnalysisComponent.h"
#include "support/PlayWorld.h"

namespace vt {
namespace {

using testing::PlayWorld;

constexpr int kRate = 44100;
constexpr double kSeconds = 24.0;
constexpr double kFirstBeat = 4.0, kBeat = 0.5;

// A kick on every beat from 4 s and a quieter hat on every half-beat between.
AudioClipPtr DrumClip() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "drums";
  clip->sampleRate = kRate;
  clip->channels = 1;
  clip->samples.assign(static_cast<std::size_t>(kSeconds * kRate), 0.f);
  std::uint32_t noise = 12345;
  auto add = [&](double at, bool kick) {
    const auto start = static_cast<std::size_t>(at * kRate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.15 * kRate) && start + i < clip->samples.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      noise = noise * 1664525u + 1013904223u;
      const double white = static_cast<double>(noise >> 8) / (1u << 24) * 2 - 1;
      const double v = kick ? 0.8 * std::sin(2 * M_PI * 70 * t) * std::exp(-t * 25) + 0.3 * white * std::exp(-t * 200)
                            : 0.15 * white * std::exp(-t * 60);
      clip->samples[start + i] += static_cast<float>(v);
    }
  };
  for (double t = kFirstBeat; t < kSeconds - 0.5; t += kBeat) {
    add(t, true);
    add(t + kBeat / 2, false);
  }
  return clip;
}

class PlayableLevelTest : public PlayWorld {
 protected:
  // One pass of `clip` at `level`; the requests the spawner got.
  std::vector<testing::RecordingSpawner::Request> Play(const AudioClipPtr& clip, int level) {
    auto output = AudioOutput::OpenNull(kRate, 512, 2);
    EXPECT_NE(output, nullptr);
    PlayNormal(2);  // a mode without chart: every request is an onset node
    engine->BeginBatch();
    GameObject* root = GameObject::Create("Conductor");
    auto* music = root->AddComponent<MusicAnalysisComponent>(*output, PlayableAnalyzeFunction({}, level, 7));
    music->driveOutput = true;
    music->SetTargetOffset(10);
    conductor = root->AddComponent<NoteController>();
    conductor->musicAnalyzer = music;
    conductor->songClip = [clip] { return clip; };
    spawner.requests.clear();
    conductor->nodeRequests = &spawner;
    engine->EndBatch();
    Tick();
    int ended = 0;
    auto key = GameEventManager::SongEndedEvent.AddListener([&] { ++ended; });
    GameEventManager::StartRhythm.Invoke();
    for (int i = 0; i < 20000 && !conductor->isPlaying; ++i) {
      Tick(1, 0);
      if (!conductor->isPlaying) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(conductor->isPlaying);
    TickUntil([&] { return ended > 0; }, kSeconds + 5);
    GameEventManager::SongEndedEvent.RemoveListener(key);
    GameObject::DestroyImmediate(root);
    return spawner.requests;
  }
};

TEST_F(PlayableLevelTest, ARealSongGivesEasyFewerNodesOnTheBeatThanLegendEachInAPlannedLane) {
  const AudioClipPtr clip = DrumClip();
  const auto easy = Play(clip, 0);
  const auto legend = Play(clip, 3);
  ASSERT_GT(easy.size(), 5u);
  EXPECT_LT(easy.size() * 2, legend.size() + 1);
  const double framesPerSecond = static_cast<double>(kRate) / kSamplesPerAnalysisFrame;
  for (const auto& r : easy) {
    const double beats = (r.index / framesPerSecond - kFirstBeat) / kBeat;
    EXPECT_LE(std::abs(beats - std::round(beats)) * kBeat, 0.05) << "Easy node off the beat on frame " << r.index;
  }
  for (const auto* level : {&easy, &legend})
    for (const auto& r : *level) {
      EXPECT_GE(r.lane, 0);
      EXPECT_LT(r.lane, 7);
    }
}

}  // namespace
}  // namespace vt
