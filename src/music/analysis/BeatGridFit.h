#pragma once
// Checks a tracked beat list against the song's strong onsets and mends the
// tracker's usual slips: a grid locked onto the off-beat is moved by half a
// beat, one at half a slow tempo gets the beats in between when they are
// nearly as strong, one above 180 bpm keeps its stronger half. How much to trust the result is the
// strength-weighted share of the strong onsets sitting on a beat, above the
// share a grid of random beats would catch, and less for beats whose spacing
// wobbles from beat to beat.
#include <vector>

#include "music/analysis/Onset.h"

namespace vt {

struct FittedBeats {
  std::vector<double> beats;  // seconds, ascending
  float confidence = 0.f;     // 0 = no better than chance, 1 = every strong onset on a beat
};

// `onsets` are the All band's onsets of the song and `low` the Low band's
// (their `time` and `strength` are read); the bass settles close calls.
FittedBeats FitBeatsToOnsets(const std::vector<double>& tracked, const std::vector<Onset>& onsets,
                             const std::vector<Onset>& low);

// How much to trust `beats` against the All band's onsets (as FittedBeats::confidence).
float BeatConfidence(const std::vector<double>& beats, const std::vector<Onset>& onsets);

// Beats per minute of the median spacing of `beats`, 0 for fewer than two.
double TempoOfBeats(const std::vector<double>& beats);

}  // namespace vt
