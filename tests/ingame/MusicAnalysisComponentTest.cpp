// A pass through a song on the platform's music-analysis component over a
// null audio device: the conductor's requests and the end of the pass.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ingame/MusicAnalysisComponent.h"
#include "support/PlayWorld.h"

namespace vt {
namespace {

using testing::MakeClip;
using testing::PlayWorld;

class MusicAnalysisComponentTest : public PlayWorld {};

TEST_F(MusicAnalysisComponentTest, PassThroughTheSongOnTheRealComponent) {
  auto output = AudioOutput::OpenNull(44100, 512, 2);
  ASSERT_NE(output, nullptr);
  const AudioClipPtr clip = MakeClip(150);
  PlayNormal(2);  // no chart: only onset nodes
  engine->BeginBatch();
  GameObject* root = GameObject::Create("Conductor");
  auto* music = root->AddComponent<MusicAnalysisComponent>(*output, [](const AudioClip& c) {
    SongAnalysis a;
    a.sampleRate = c.sampleRate;
    a.channels = c.channels;
    a.totalFrames = c.TotalAnalysisFrames();
    for (int band = 0; band < kOnsetBandCount; ++band) a.onsets[band] = {Onset{100, 1.f, 1, 0.0}, Onset{120, 1.f, 1, 0.0}};
    return a;
  });
  music->driveOutput = true;
  music->SetTargetOffset(10);
  conductor = root->AddComponent<NoteController>();
  conductor->musicAnalyzer = music;
  conductor->songClip = [clip] { return clip; };
  conductor->playingSong = &data->ListSong[0];
  conductor->nodeRequests = &spawner;
  engine->EndBatch();
  Tick();

  int songEnded = 0;
  auto key = GameEventManager::SongEndedEvent.AddListener([&] { ++songEnded; });
  GameEventManager::StartRhythm.Invoke();
  // The analysis runs on a worker thread; wait for it without advancing the play.
  for (int i = 0; i < 5000 && !conductor->isPlaying; ++i) {
    Tick(1, 0);
    if (!conductor->isPlaying) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(conductor->isPlaying);
  TickUntil([&] { return songEnded > 0; }, 10);
  GameEventManager::SongEndedEvent.RemoveListener(key);

  EXPECT_EQ(songEnded, 1);
  EXPECT_EQ(spawner.Indices(), (std::vector<int>{100, 120}));
  EXPECT_FALSE(conductor->isPlaying);
  GameObject::DestroyImmediate(root);  // before the output it plays through
}

}  // namespace
}  // namespace vt
