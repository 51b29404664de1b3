// The sound service: one instance, button clicks, every item the game names,
// and the stop at the end of each pass of a song.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/MusicPlayer.h"
#include "services/SoundItems.h"
#include "services/SoundManager.h"

namespace vt {
namespace {

TEST(SoundManager, OneInstanceServesAndASecondStaysInert) {
  SoundToolkit toolkit(nullptr);
  RegisterGameSoundItems(toolkit);
  std::vector<std::string> played;
  toolkit.onPlayed.Subscribe([&](const std::string& name, float) { played.push_back(name); });
  EXPECT_EQ(SoundManager::GetInstance(), nullptr);
  {
    SoundManager first(toolkit);
    SoundManager second(toolkit);
    EXPECT_EQ(SoundManager::GetInstance(), &first);
    EXPECT_TRUE(second.IsDuplicate());
    second.OnClick();
    EXPECT_TRUE(played.empty());
    SoundManager::GetInstance()->OnClick();
    SoundManager::GetInstance()->OnPlaySound("coindrop");
    EXPECT_EQ(played, (std::vector<std::string>{"wetClick", "coindrop"}));
  }
  EXPECT_EQ(SoundManager::GetInstance(), nullptr);
}

TEST(SoundManager, EveryItemTheGameNamesIsMadeAndAudible) {
  auto output = AudioOutput::OpenNull(48000, 256, 2);
  SoundToolkit toolkit(&output->mixer());
  RegisterGameSoundItems(toolkit, 44100);
  float peak = 0.f;
  output->nullDevice()->SetSink([&](const float* s, int n, std::int64_t) {
    for (int i = 0; i < 2 * n; ++i) peak = std::max(peak, std::abs(s[i]));
  });
  const char* names[] = {"wetClick", "BasicShoot", "LongShoot", "Reload",     "coindrop",   "missCombo",
                         "ScoreUp",  "NoStar",     "getstar_01", "getstar_02", "getstar_03", "luckyspin"};
  for (const char* name : names) {
    ASSERT_TRUE(toolkit.HasItem(name)) << name;
    EXPECT_GT(toolkit.GetItemVolume(name), 0.f) << name;
    toolkit.StopAll();
    output->nullDevice()->Pump(2048);
    peak = 0.f;
    toolkit.Play(name);
    output->nullDevice()->Pump(48000 / 4);
    EXPECT_GT(peak, 0.05f) << name << " is silent";
    EXPECT_LE(peak, 1.f) << name;
  }
  EXPECT_EQ(GameSoundItemNames().size(), std::size(names));
}

TEST(SoundManager, SongEndStopsEverySoundWhileTheSongGoesOn) {
  auto output = AudioOutput::OpenNull(48000, 256, 2);
  SoundToolkit toolkit(&output->mixer());
  RegisterGameSoundItems(toolkit, 48000);
  SoundManager manager(toolkit);

  // A loud steady song on the music voice.
  auto song = std::make_shared<AudioClip>();
  song->sampleRate = 48000;
  song->channels = 1;
  song->samples.assign(48000 * 4, 0.1f);
  MusicPlayer music(*output);
  ASSERT_TRUE(music.SetClip(song));
  music.Play();

  manager.PlaySound("luckyspin");               // 2 s of ticks
  manager.PlaySound("getstar_01", 100.f, 1.0);  // still pending at the end
  double sum = 0.0;
  std::int64_t frames = 0;
  output->nullDevice()->SetSink([&](const float* s, int n, std::int64_t) {
    for (int i = 0; i < n; ++i) sum += std::abs(s[2 * i] - 0.1f);
    frames += n;
  });
  for (int i = 0; i < 30; ++i) {
    manager.Update(0.01);
    output->nullDevice()->Pump(480);
  }
  EXPECT_GT(sum / frames, 1e-3) << "the spin sound is heard over the song";
  manager.OnSongEnded();
  output->nullDevice()->Pump(1024);  // the device's queue plays out
  sum = 0.0;
  frames = 0;
  for (int i = 0; i < 150; ++i) {
    manager.Update(0.01);
    output->nullDevice()->Pump(480);
    music.Update();
  }
  EXPECT_LT(sum / frames, 1e-6) << "only the song is left";
  EXPECT_TRUE(music.IsActive());
  EXPECT_GT(music.Position(), 48000.0);
}

}  // namespace
}  // namespace vt
