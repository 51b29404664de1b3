// The music-analysis component in a scene: reports come from the engine's
// Update, and leaving the scene silences the song.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/MusicAnalysisComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vt {
namespace {

TEST(MusicAnalysisComponent, ReportsFromUpdateAndSilenceWhenDestroyed) {
  Engine engine;
  auto output = AudioOutput::OpenNull(44100, 512, 2);
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = 44100;
  clip->channels = 1;
  // Five seconds of a constant level: while the song plays, the output can't be mistaken for
  // silence.
  clip->samples.assign(44100 * 5, 0.25f);
  auto analyze = [](const AudioClip& c) {
    SongAnalysis analysis;
    analysis.totalFrames = c.TotalAnalysisFrames();
    analysis.onsets[static_cast<int>(OnsetType::All)] = {{40, 1.f, 1}};
    return analysis;
  };
  auto* component = GameObject::Create("Music")->AddComponent<MusicAnalysisComponent>(*output, analyze, 30);
  MusicAnalyzer& analyzer = component->musicAnalyzer();
  int loaded = 0, onsetFrame = -1;
  analyzer.onSongLoaded.Subscribe([&] {
    ++loaded;
    analyzer.Play();
  });
  component->analysisEvents().onOnset.Subscribe([&](OnsetType, const Onset& onset) {
    EXPECT_TRUE(engine.inFrame());
    onsetFrame = analyzer.currentFrame();
    EXPECT_EQ(onset.index, 40);
  });
  analyzer.SetAudioClip(clip);
  // Loading finishes at its own pace, so the engine is stepped with zero time until the callback
  // has run, for at most 3000 tries.
  for (int i = 0; i < 3000 && loaded == 0; ++i) {
    engine.Step(1, 0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(loaded, 1);
  for (int i = 0; i < 120; ++i) {
    // 735 samples are 1/60 s at 44100 Hz, so device and engine advance by the same time.
    output->nullDevice()->Pump(735);
    engine.Step(1, 1 / 60.0);
  }
  // The onset lies at frame 40 and is reported 30 frames ahead, the number given to the component:
  // 40 - 30 = 10.
  EXPECT_EQ(onsetFrame, 10);
  float peak = 0.f;
  output->nullDevice()->SetSink([&](const float* s, int n, std::int64_t) {
    for (int i = 0; i < 2 * n; ++i) peak = std::max(peak, std::abs(s[i]));
  });
  output->nullDevice()->Pump(735);
  EXPECT_GT(peak, 0.2f);
  GameObject::Destroy(component->gameObject());
  // Destruction is deferred, so a step is needed to carry it out.
  engine.Step(1, 1 / 60.0);
  // Lets the sound already under way run out before the peak is reset and silence is measured.
  output->nullDevice()->Pump(2048);
  peak = 0.f;
  output->nullDevice()->Pump(4096);
  EXPECT_EQ(peak, 0.f) << "the song stops with its scene";
}

}  // namespace
}  // namespace vt
