/*
 * Runs a song download manager against a throwaway data dir and records what it reports, so a test
 * can assert on outcomes, progress, alerts and the raising thread. Make builds the manager and
 * attaches the recording listeners, and it must come before Download, which uses the manager
 * pointer. Download only starts a request; the stepping helpers then advance the engine until the
 * callbacks have filled the vectors. The events are static and outlive the fixture, so its
 * destructor clears their listeners.
 */
#pragma once
// A song download manager in a fresh data dir, under the engine's manual clock,
// with the outcome events it raises recorded (and the thread that raised them).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameEventManager.h"
#include "music/SongDownloadManager.h"
#include "platform/DataDir.h"
#include "platform/audio/AudioWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vt::test {

namespace fs = std::filesystem;

struct Outcome {
  bool success;
  int id;
};

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string, so
// a missing file and an empty one look the same.
inline std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A short tone as a 16-bit wav, the bytes of a song file that decodes; a
// `period` gives tones of distinct bytes.
inline std::string ToneWavBytes(const fs::path& scratch, int frames = 22050, int period = 50) {
  AudioClip clip;
  clip.sampleRate = 22050;
  clip.channels = 1;
  // A square wave at plus and minus 0.3: the default period of 50 frames at 22050 Hz gives 441 Hz,
  // and 22050 frames last one second. The period must not be zero, as it is the divisor.
  for (int i = 0; i < frames; ++i) clip.samples.push_back(0.3f * static_cast<float>((i % period) < period / 2 ? 1 : -1));
  EXPECT_TRUE(WriteAudioFile(clip, scratch, AudioFileFormat::Wav16, nullptr));
  return Slurp(scratch);
}

class DownloadFixture : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60;

  DownloadFixture() {
    std::string pattern = (fs::temp_directory_path() / "vt-download-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    SetDataDir(root_ / "data");
  }
  ~DownloadFixture() override {
    // The engine goes first, while the listeners and the data dir that its objects may use are
    // still there. The listeners capture this fixture, so they must not stay on the static events
    // after it.
    engine_.reset();
    GameEventManager::OnDownloadSuccess.RemoveAllListeners();
    GameEventManager::OnDownloadFail.RemoveAllListeners();
    GameEventManager::DownloadFinishEvent.RemoveAllListeners();
    GameEventManager::OnNormalLoadFileFinish.RemoveAllListeners();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // Call it once per test: a second call would add a second set of listeners, and each outcome
  // would be recorded twice.
  SongDownloadManager* Make(DownloadSettings settings) {
    manager = GameObject::Create("SongDownloadManager")->AddComponent<SongDownloadManager>(std::move(settings));
    manager->alert = [this](const std::string& m) { alerts.push_back(m); };
    engine_->Step(1, kDt);  // Start: listens to DownloadFinishEvent
    GameEventManager::OnDownloadSuccess.AddListener([this](std::int32_t id) {
      outcomes.push_back({true, id});
      // The flag is sticky: one event on another thread sets it for the rest of the test.
      raisedOffMain |= std::this_thread::get_id() != mainThread;
    });
    GameEventManager::OnDownloadFail.AddListener([this](std::int32_t id) {
      outcomes.push_back({false, id});
      raisedOffMain |= std::this_thread::get_id() != mainThread;
    });
    GameEventManager::OnNormalLoadFileFinish.AddListener([this] { ++loadsFinished; });
    return manager;
  }

  DownloadSettings HttpSettings(const std::string& bucket, double timeout = 5) {
    DownloadSettings s;
    s.bucketUrl = bucket;
    s.timeoutSeconds = timeout;
    return s;
  }

  // The return value is the manager's immediate answer to the request; success or failure arrives
  // later in outcomes.
  bool Download(const std::string& fileName, int id, const std::string& folder = "Music",
                ExpectedSongFile expected = {}) {
    return manager->DownloadSong(
        folder, fileName, id,
        [this](const DownloadProgress& p) {
          progress.push_back(p);
          raisedOffMain |= std::this_thread::get_id() != mainThread;
        },
        std::move(expected));
  }

  // Steps frames until `done` holds, waiting a little real time between frames
  // for the worker; false after ~10 s.
  template <typename Pred>
  bool StepUntil(Pred done) {
    // The predicate can run several times per frame, so it should have no side effects. 2000
    // rounds of 5 ms make up the ten seconds.
    for (int i = 0; i < 2000 && !done(); ++i) {
      engine_->Step(1, kDt);
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  bool WaitOutcome(std::size_t count = 1) {
    // The count is a total since the fixture was built, so waiting for a second outcome takes
    // WaitOutcome(2).
    return StepUntil([&] { return outcomes.size() >= count; });
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine_->Step(1, kDt);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Files of the cache folder, including hidden partial files.
  std::vector<std::string> CacheFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code overload a folder that does not exist yet gives an empty list instead of
    // an exception. The order of the names is unspecified.
    for (const auto& e : fs::directory_iterator(DataDir() / "GameMusic", ec)) names.push_back(e.path().filename());
    return names;
  }

  fs::path root_;
  std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();
  SongDownloadManager* manager = nullptr;
  std::vector<Outcome> outcomes;
  std::vector<DownloadProgress> progress;
  std::vector<std::string> alerts;
  int loadsFinished = 0;
  bool raisedOffMain = false;
  // Taken while the fixture is constructed, which happens on the thread that runs the test body.
  std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace vt::test
