#pragma once
// Turns a song recipe into sound: composes the score, renders every part,
// mixes with sidechain ducking, reverb and delay, and limits the master.
// Output is interleaved stereo float at 44.1 kHz, every sample below -2 dBFS.
#include <vector>

#include "Recipe.h"
#include "Score.h"

namespace vt::composer {

struct RenderedSong {
  std::vector<float> interleaved;  // stereo frames
  double startSeconds = 0.0;       // song time of the first frame
  double introEnd = 0.0;           // song time where the intro ends
};

// Renders [startSeconds, startSeconds + lengthSeconds) of the song (the whole
// song when lengthSeconds <= 0). An excerpt is rendered with a short pre-roll
// so reverb and delay tails are already in place; the same recipe always gives
// the same samples. The recipe must have passed ValidateRecipe.
RenderedSong RenderSong(const SongRecipe& recipe, double startSeconds = 0.0, double lengthSeconds = 0.0);

}  // namespace vt::composer
