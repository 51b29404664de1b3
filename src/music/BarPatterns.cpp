/*
 * Finds bars that match an earlier one. DescribeBar condenses each bar into onset weights and
 * loudness means, SameBar compares two such patterns, and FindRepeatedBars holds each bar against
 * the originals found so far. Candidates must be sorted by time, because a binary search finds
 * where each bar begins.
 */
#include "music/BarPatterns.h"

#include <algorithm>
#include <cmath>

namespace vt {

BarPattern DescribeBar(const SongAnalysis& analysis, const std::vector<LevelCandidate>& candidates,
                       const LevelBar& bar) {
  BarPattern p;
  p.length = bar.end - bar.start;
  // Avoids dividing by zero below; a pattern without onsets matches nothing in SameBar.
  if (p.length <= 0) return p;
  auto it = std::lower_bound(candidates.begin(), candidates.end(), bar.start - kBeatWindow,
                             [](const LevelCandidate& c, double t) { return c.time < t; });
  for (; it != candidates.end() && it->time < bar.end - kBeatWindow; ++it) {
    // Each onset is shared between the two nearest places, so one that sits
    // between them still matches its copy a little early or late.
    const double place = (it->time - bar.start) / p.length * kPatternSlots;
    // For a bar starting at 10 s and lasting 2 s, an onset at 10.3125 s has place 2.5 and gives
    // half its score to places 2 and 3. One at 9.95 s has place -0.4, so floor gives -1 and only
    // the 0.6 share for place 0 is kept.
    const double below = std::floor(place);
    const double share = place - below;
    const int low = static_cast<int>(below);
    const float score = std::min(it->score, 2.f);
    if (low >= 0 && low < kPatternSlots) p.onsets[static_cast<std::size_t>(low)] += score * static_cast<float>(1 - share);
    const int high = (low + 1 + kPatternSlots) % kPatternSlots;  // the next bar's first place wraps to this one's
    if (low + 1 >= 0) p.onsets[static_cast<std::size_t>(high)] += score * static_cast<float>(share);
    ++p.onsetCount;
  }
  for (int q = 0; q < 4; ++q)
    p.loudness[static_cast<std::size_t>(q)] =
        MeanLoudness(analysis, bar.start + p.length * q / 4, bar.start + p.length * (q + 1) / 4);
  return p;
}

bool SameBar(const BarPattern& a, const BarPattern& b) {
  if (a.onsetCount < 2 || b.onsetCount < 2) return false;
  // Lengths of 2.0 and 1.9 s pass, as 0.1 is within 0.12; 2.0 and 1.85 s do not.
  if (std::abs(a.length - b.length) > 0.06 * std::max(a.length, b.length)) return false;
  double dot = 0, na = 0, nb = 0;
  for (int i = 0; i < kPatternSlots; ++i) {
    dot += a.onsets[static_cast<std::size_t>(i)] * b.onsets[static_cast<std::size_t>(i)];
    na += a.onsets[static_cast<std::size_t>(i)] * a.onsets[static_cast<std::size_t>(i)];
    nb += b.onsets[static_cast<std::size_t>(i)] * b.onsets[static_cast<std::size_t>(i)];
  }
  // The cosine ignores overall strength, so the loudness test below must separate a quiet bar from
  // a loud one with the same rhythm.
  if (na <= 0 || nb <= 0 || dot / std::sqrt(na * nb) < kPatternMatch) return false;
  float loudness = 0;
  // Below -80 all counts as equal, so -95 against -120 adds nothing.
  for (std::size_t q = 0; q < 4; ++q) loudness += std::abs(std::max(a.loudness[q], -80.f) - std::max(b.loudness[q], -80.f));
  return loudness / 4 <= kLoudnessMatchDb;
}

std::vector<int> FindRepeatedBars(const SongAnalysis& analysis, const std::vector<LevelCandidate>& candidates,
                                  const std::vector<LevelBar>& bars) {
  std::vector<BarPattern> patterns;
  patterns.reserve(bars.size());
  for (const LevelBar& bar : bars) patterns.push_back(DescribeBar(analysis, candidates, bar));
  std::vector<int> source(bars.size(), -1);
  std::vector<std::size_t> originals;
  for (std::size_t b = 0; b < bars.size(); ++b) {
    // Only originals are compared, so a source is never itself a repeat.
    for (std::size_t o : originals) {
      if (SameBar(patterns[o], patterns[b])) {
        source[b] = static_cast<int>(o);
        break;
      }
    }
    if (source[b] < 0) originals.push_back(b);
  }
  return source;
}

}  // namespace vt
