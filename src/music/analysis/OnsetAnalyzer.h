#pragma once
// Finds the onsets of a clip in four bands: Low (< 200 Hz), Mid (200-2000 Hz),
// High (> 2000 Hz) and All (the full spectrum). Band edges are in Hz, so the
// result does not depend on the sample rate beyond the frame unit.
//
// How: the clip is mixed to mono block by block and cut into windows of about
// 45 ms every 1470/k samples (k chosen so the hop is near 17 ms: half a frame
// at 44.1 and 48 kHz, a fifth at 22.05 kHz); each window's
// magnitude spectrum is summed into semitone-wide filters and log-compressed;
// the onset curve of a band is the positive rise of its filters over the
// previous hop, measured against a frequency max-filter of that hop (which
// keeps vibrato and slides from counting as onsets). A peak of the curve is an
// onset when it is the local maximum within 30 ms, rises above the local mean
// by a margin that follows the song's loudness over a few seconds, reaches the
// curve's mean over 20 s around it, and is at least 50 ms after the previous
// onset of the band. The margin is low: the analysis keeps every onset it
// finds, quiet notes included, and the level picks by strength and rank.
// Each onset is then moved to the attack itself: where the band's energy
// starts its biggest jump, in blocks of ~1.5 ms from a quarter window before
// to half a window after the centre of the peak's window; `time` is that sample's time and `index` the analysis
// frame whose start is nearest it (an attack late in a frame belongs to the
// next).
//
// The beat grid: the All band's onset curve goes to the beat tracker, whose
// beats are checked against the strong onsets (BeatGridFit); bars come from
// the downbeat finder, which listens to the song a few bars at a time. The
// grid stays empty when it is not trusted (no steady pulse, or the beats do
// not follow the strong onsets).
//
// Strength is the onset curve's peak (log-magnitude units, comparable within a
// band of one song). Rank is 1 + the number of onsets of the same band within
// one second either side that are stronger (ties go to the earlier onset), so
// rank 1 is the strongest of its neighbourhood.
//
// Memory stays small: one window of mono samples, one spectrum and one onset
// curve value per hop per band; no spectrogram is kept. The band curves are
// let go before the beat tracker runs, which works a minute of song at a time.
#include <atomic>

#include "music/analysis/Onset.h"
#include "platform/audio/AudioClip.h"

namespace vt {

// Lets a caller on another thread follow and stop a running analysis.
struct AnalysisControl {
  std::atomic<bool> cancel{false};
  std::atomic<float> progress{0.f};  // 0..1
};

// Synchronous analysis; safe to run on any thread. Returns an analysis with no
// onsets for an empty clip, and an incomplete one if `control` asked to cancel
// (the caller knows it did).
SongAnalysis AnalyzeClip(const AudioClip& clip, AnalysisControl* control = nullptr);

}  // namespace vt
