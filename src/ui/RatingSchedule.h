#pragma once
// When the song map asks for a rating: once between the first two thresholds
// of finished songs (3..7), once between the next two (8..12), then at every
// multiple of the third (13, 26, ...), each time the map is shown, until the
// player rates. `promptCount` is the stored count of prompts already shown
// ("rewardcount"); the decision says whether to prompt and the count to store.
#include <vector>

namespace vt {

struct RatingDecision {
  bool prompt = false;
  int promptCount = 0;
};

RatingDecision RatingScheduleStep(bool rated, int finishedSongs, int promptCount,
                                  const std::vector<int>& requireFinishSong);

}  // namespace vt
