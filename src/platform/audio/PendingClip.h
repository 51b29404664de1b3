#pragma once
// A song file being decoded on the engine's workers, so a play can open its
// scene and show the start prompt at once while the song decodes. Main
// thread only; shared by the play's request and the scene that waits for it.
// Destroying the last owner cancels a decode still running.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Work.h"

namespace vt {

class PendingClip {
 public:
  PendingClip(WorkerPool& workers, std::filesystem::path file);
  // An already decoded clip (tests, a replay of a decoded song).
  explicit PendingClip(AudioClipPtr clip);

  // The clip once decoded; null while decoding and after a failed decode.
  AudioClipPtr Poll();
  // Whether the decode is still running.
  bool IsDecoding();
  // The decoder's sentence when the decode failed.
  const std::string& error() const { return error_; }
  const std::filesystem::path& file() const { return file_; }
  // Blocks until the decode has finished (headless runs on a simulated clock).
  void Wait() const { work_.Wait(); }

 private:
  struct Decoded {
    AudioClipPtr clip;
    std::string error;
  };
  void TakeIfDone();

  std::filesystem::path file_;
  Work<Decoded> work_;
  AudioClipPtr clip_;
  std::string error_;
};

using PendingClipPtr = std::shared_ptr<PendingClip>;

}  // namespace vt
