// The note conductor on a scripted music-analysis component: node speed,
// onset and chart node requests, and the timing of the endless continuation.
#include <gtest/gtest.h>

#include "support/PlayWorld.h"

namespace vt {
namespace {

using testing::MakeClip;
using testing::PlayWorld;

class NoteControllerTest : public PlayWorld {
 protected:
  // Starts a Normal play of `mode` on a clip of `frames` analysis frames.
  void StartNormal(int mode, int frames, int targetOffset = 0) {
    PlayNormal(mode);
    BuildInGame(MakeClip(frames), targetOffset);
    GameEventManager::StartRhythm.Invoke();
    Tick();  // the clip reports loaded, playback starts
  }
};

TEST_F(NoteControllerTest, NodeSpeedByScaleAndSampleRate) {
  BuildInGame(MakeClip(10));
  struct Case {
    float scale;
    int sampleRate;
    float speed;
  };
  const Case cases[] = {
      {1.0f, 44100, -5.8f},
      {0.5f, 44100, -5.8f * (1 - 1.185f * 0.5f)},
      {2.0f, 44100, -12.673f},
      {2.0f, 48000, -12.673f * 48000.f / 44100.f},
      {1.0f, 22050, -2.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scale << " @ " << c.sampleRate);
    analyzer->SetAudioClip(MakeClip(10, c.sampleRate));
    gm->ScaleGameSpeed = c.scale;
    conductor->UpdateSpeedNode();
    EXPECT_NEAR(conductor->currSpeedNode, c.speed, 1e-4);
  }
}

TEST_F(NoteControllerTest, OnsetsMakeOneNodePerOnsetFromFrameHundredThreeFramesApart) {
  PlayNormal(2);  // a mode without chart: every request is an onset node
  BuildInGame(MakeClip(400));
  auto all = [](int index) { return ScriptedOnset{OnsetType::All, Onset{index, 1.f, 1, 0.0}}; };
  analyzer->onsets = {all(99), all(100), all(101), all(102), all(103), all(110),
                      {OnsetType::Low, Onset{200, 1.f, 1, 0.0}}, {OnsetType::Mid, Onset{200, 1.f, 1, 0.0}}, all(200)};
  GameEventManager::StartRhythm.Invoke();
  TickUntil([&] { return analyzer->currentFrame() > 210; });

  EXPECT_EQ(spawner.Indices(), (std::vector<int>{100, 103, 110, 200}));
  const float expectedSpeed = -5.8f * (1 + 1.185f * (2.5f - 1));  // mode 2 plays at scale 2.5
  for (const auto& r : spawner.requests) {
    EXPECT_EQ(r.space, 0);
    EXPECT_NEAR(r.speed, expectedSpeed, 1e-4);
  }
  // The song's own volume and long-shoot spacing.
  EXPECT_FLOAT_EQ(analyzer->volume(), 0.8f);
  EXPECT_DOUBLE_EQ(toolkit->GetMinInterval("LongShoot"), 0.12f);
}

TEST_F(NoteControllerTest, AnOnsetNodeKeepsTheLaneItsLevelPlanned) {
  PlayNormal(2);
  BuildInGame(MakeClip(400));
  auto at = [](int index, int lane) {
    Onset onset{index, 1.f, 1, 0.0};
    onset.lane = lane;
    return ScriptedOnset{OnsetType::All, onset};
  };
  analyzer->onsets = {at(120, 2), at(130, -1), at(140, 5)};
  GameEventManager::StartRhythm.Invoke();
  TickUntil([&] { return analyzer->currentFrame() > 150; });
  ASSERT_EQ(spawner.requests.size(), 3u);
  EXPECT_EQ(spawner.requests[0].lane, 2);
  EXPECT_EQ(spawner.requests[1].lane, -1);
  EXPECT_EQ(spawner.requests[2].lane, 5);
}

TEST_F(NoteControllerTest, APassStartedWhileTheSongStillDecodesBeginsOnceItsClipIsThere) {
  // The start prompt was touched before the song file finished decoding.
  for (const bool ownMusic : {false, true}) {
    SCOPED_TRACE(ownMusic ? "own music" : "catalogue");
    if (ownMusic) {
      gm->OnPlayMyMusic("/music/mine.ogg");
      gm->CreateDataIngame(GameManager::LOCAL_SONG_ID);
    } else {
      PlayNormal(0);
    }
    const AudioClipPtr decoded = MakeClip(300);
    BuildInGame(nullptr);
    AudioClipPtr ready;
    bool decoding = true;
    conductor->songClip = conductor->localClip = [&ready] { return ready; };
    conductor->clipPending = [&decoding] { return decoding; };
    GameEventManager::StartRhythm.Invoke();
    Tick(5);
    EXPECT_EQ(analyzer->audioClip(), nullptr);
    EXPECT_FALSE(conductor->isPlaying);
    ready = decoded;
    decoding = false;
    Tick(3);
    EXPECT_EQ(analyzer->audioClip(), decoded);
    EXPECT_TRUE(conductor->isPlaying);
    EXPECT_EQ(analyzer->playCount(), 1);
    GameObject::DestroyImmediate(conductor->gameObject());
  }
}

TEST_F(NoteControllerTest, ChartEntryIsHandedOutTargetOffsetFramesEarly) {
  StartNormal(1, 400, 60);  // mode 1's chart: one entry at 300
  TickUntil([&] { return analyzer->currentFrame() >= 270; });
  ASSERT_EQ(spawner.requests.size(), 1u);
  EXPECT_EQ(spawner.requests[0].index, 300);
  EXPECT_EQ(spawner.requests[0].playedFrame, 240);
}

TEST_F(NoteControllerTest, OwnMusicUsesOnsetsOnly) {
  gm->OnPlayMyMusic("/music/mine.ogg");
  gm->CreateDataIngame(GameManager::LOCAL_SONG_ID);
  BuildInGame(MakeClip(400), 60);
  conductor->song = &data->ListSong[0].mode[1];  // a chart that must stay unused
  analyzer->onsets = {{OnsetType::High, Onset{150, 1.f, 1, 0.0}}};
  GameEventManager::StartRhythm.Invoke();
  TickUntil([&] { return analyzer->currentFrame() >= 260; });
  EXPECT_EQ(spawner.Indices(), std::vector<int>{150});
  EXPECT_FLOAT_EQ(analyzer->volume(), 1.f);
}

TEST_F(NoteControllerTest, EndlessContinuationStartsTheNextPassFasterAfterTwoAndThreeQuarterSeconds) {
  StartNormal(0, 150);
  double endedAt = -1, songEndedEventAt = -1;
  analyzer->onSongEnded.Subscribe([&] { endedAt = Time::unscaledTime(); });
  auto key = GameEventManager::SongEndedEvent.AddListener([&] { songEndedEventAt = Time::unscaledTime(); });
  ASSERT_EQ(analyzer->playCount(), 1);

  TickUntil([&] { return endedAt >= 0; }, 10);
  ASSERT_GE(endedAt, 0);
  EXPECT_EQ(gm->EndlessLevel(), 0);
  const double nextPassAt = TickUntil([&] { return analyzer->playCount() > 1; }, 10);
  GameEventManager::SongEndedEvent.RemoveListener(key);

  EXPECT_NEAR(songEndedEventAt - endedAt, 1.25, 0.04);
  EXPECT_NEAR(nextPassAt - endedAt, 2.75, 0.06);
  EXPECT_NEAR(analyzer->pitch(), 1.1f, 1e-5);
  EXPECT_EQ(gm->EndlessLevel(), 1);
  Tick();
  EXPECT_TRUE(analyzer->isPlaying());
  EXPECT_TRUE(conductor->isPlaying);

  // The pitch compounds pass after pass.
  endedAt = -1;
  TickUntil([&] { return endedAt >= 0; }, 10);
  TickUntil([&] { return gm->EndlessLevel() == 2; }, 10);
  EXPECT_NEAR(analyzer->pitch(), 1.21f, 1e-4);
}

TEST_F(NoteControllerTest, PauseDuringTheEndDelayPostponesSongEnded) {
  StartNormal(0, 60);
  double endedAt = -1, songEndedEventAt = -1;
  int startRhythms = 0;
  analyzer->onSongEnded.Subscribe([&] { endedAt = Time::unscaledTime(); });
  auto k1 = GameEventManager::SongEndedEvent.AddListener([&] { songEndedEventAt = Time::unscaledTime(); });
  auto k2 = GameEventManager::StartRhythm.AddListener([&] { ++startRhythms; });
  TickUntil([&] { return endedAt >= 0; }, 10);

  Tick(30);  // 0.5 s of the 1.25 s
  Time::SetTimeScale(0);
  Tick(180);  // 3 s frozen
  EXPECT_LT(songEndedEventAt, 0);
  Time::SetTimeScale(1);
  TickUntil([&] { return songEndedEventAt >= 0; }, 5);
  EXPECT_NEAR(songEndedEventAt - endedAt, 4.25, 0.06);

  // The 1.5 s before the next pass is real time: a frozen game does not hold it.
  Time::SetTimeScale(0);
  Tick(95);
  EXPECT_EQ(startRhythms, 1);
  EXPECT_EQ(gm->EndlessLevel(), 1);
  GameEventManager::SongEndedEvent.RemoveListener(k1);
  GameEventManager::StartRhythm.RemoveListener(k2);
}

TEST_F(NoteControllerTest, ASecondEndReportRaisesNothing) {
  StartNormal(2, 600);
  int raised = 0;
  auto key = GameEventManager::SongEndedEvent.AddListener([&] { ++raised; });
  conductor->indexLastNode = 120;
  conductor->OnSongEnded();
  conductor->OnSongEnded();
  EXPECT_EQ(conductor->indexLastNode, 0);
  Tick(90);
  GameEventManager::SongEndedEvent.RemoveListener(key);
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace vt
