#pragma once
// Follows what the player hears. The mixer reports its blocks in chunks with
// the time each will be heard; between reports the clock runs the output on
// from a smoothed anchor against the device's clock, never backwards and never
// past what has been rendered, then reads the song position out of the block
// that is sounding now. Pitch changes and pauses thus show up exactly when
// they are heard, not when they were asked for. Main thread.
#include <cstdint>
#include <vector>

#include "platform/audio/MixBlock.h"

namespace vt {

class MusicClock {
 public:
  explicit MusicClock(int outputRate);

  void Add(const MixBlock& block);

  struct Reading {
    bool valid = false;        // a block has been reported
    std::uint64_t pass = 0;    // pass sounding now
    MusicVoiceState state = MusicVoiceState::Idle;
    double songFrame = 0.0;    // song position sounding now, in clip sample frames
    double outFrame = 0.0;     // device output frame sounding now
  };
  // The position at device time `now` (seconds, the device's clock).
  Reading Read(double now);

 private:
  int outputRate_;
  std::vector<MixBlock> blocks_;  // oldest first; its storage is kept, so Add allocates once
  bool synced_ = false;
  double offset_ = 0.0;   // audible output frame = now * rate + offset_
  double lastOut_ = 0.0;
};

}  // namespace vt
