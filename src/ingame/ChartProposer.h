#pragma once
// Proposes a chart (sign-node text) for a song from its onset analysis, as a
// starting point for authoring a difficulty mode. Plain nodes go on the
// strongest onsets of the "all" band; an onset that starts a held note (the
// mid band, where melody and chords live, keeps within 10 dB of the attack
// and has no further onset for at least 0.6 s) becomes a long node lasting
// until shortly before the note fades or the next mid-band onset. Density rises with the mode: mode 0 keeps about one
// node per 0.8 s at most and only onsets that lead their neighbourhood, mode 3
// allows one per 0.2 s and weaker onsets. Nothing is proposed in the first two
// seconds, so the player has time to settle. Deterministic.
#include <string>
#include <vector>

#include "data/NodeData.h"
#include "music/analysis/Onset.h"
#include "platform/audio/AudioClip.h"

namespace vt {

inline constexpr int kChartModeCount = 4;

// Entries in ascending frame order; modes outside 0..3 are clamped.
std::vector<NodeData> ProposeChart(const SongAnalysis& analysis, int mode);

// The sign-node text of `nodes`: "index" or "index:length" joined by ",".
std::string FormatChart(const std::vector<NodeData>& nodes);

}  // namespace vt
