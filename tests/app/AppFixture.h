#pragma once
// A fresh data dir and settings store per test, a generated song to play, and
// hub listeners cleared afterwards, for tests that run the real game session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "core/GameEventManager.h"
#include "data/HandleJson.h"
#include "platform/DataDir.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioWriter.h"

namespace vt {

// A click track over a soft pad: a clear onset every `beatSeconds`.
inline AudioClip ClickTrack(double seconds, double beatSeconds, int sampleRate = 44100) {
  AudioClip clip;
  clip.sampleRate = sampleRate;
  clip.channels = 2;
  const auto frames = static_cast<std::size_t>(seconds * sampleRate);
  clip.samples.assign(frames * 2, 0.f);
  const auto beat = static_cast<std::size_t>(beatSeconds * sampleRate);
  for (std::size_t i = 0; i < frames; ++i) {
    float v = 0.05f * std::sin(2 * M_PI * 220.0 * i / sampleRate);
    const std::size_t t = i % beat;
    if (t < 2000) v += 0.8f * std::exp(-static_cast<float>(t) / 300.0f) * std::sin(2 * M_PI * 1200.0 * t / sampleRate);
    clip.samples[2 * i] = clip.samples[2 * i + 1] = v;
  }
  return clip;
}

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-app-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    previousDataDir_ = DataDir();
    SetDataDir(dir_ / "data");
    PlayerPrefs::OpenInMemory();
    HandleJson::Unload();  // the own-song list is cached beside the store
  }
  void TearDown() override {
#define VT_CLEAR_EVENT(name, kind) GameEventManager::name.RemoveAllListeners();
    VT_GAME_EVENTS(VT_CLEAR_EVENT)
#undef VT_CLEAR_EVENT
    HandleJson::Unload();
    PlayerPrefs::Close();
    SetDataDir(previousDataDir_);
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path WriteSong(const char* name, double seconds, double beatSeconds) {
    auto path = dir_ / name;
    std::string error;
    EXPECT_TRUE(WriteAudioFile(ClickTrack(seconds, beatSeconds), path, AudioFileFormat::Wav16, &error)) << error;
    return path;
  }

  std::filesystem::path dir_;
  std::filesystem::path previousDataDir_;
};

}  // namespace vt
