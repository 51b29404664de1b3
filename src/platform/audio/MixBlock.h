#pragma once
// What the mixer reports for every block it renders: where the block sits in
// the device's output, when it will be heard, and which stretch of the song
// it carries. The main thread's MusicClock turns these into the audible frame.
#include <cstdint>

namespace vt {

enum class MusicVoiceState : std::uint8_t { Idle, Playing, Paused, Finished };

struct MixBlock {
  std::int64_t outStart = 0;   // device output frame of the block's first frame
  int frames = 0;
  double heardAt = 0.0;        // device clock, seconds, when outStart is heard
  std::uint64_t pass = 0;      // music pass on the voice (0: none started)
  MusicVoiceState state = MusicVoiceState::Idle;
  double srcStart = 0.0;       // song frame (samples of the clip) at outStart
  double srcPerOut = 0.0;      // song frames per output frame; 0 unless Playing
};

}  // namespace vt
