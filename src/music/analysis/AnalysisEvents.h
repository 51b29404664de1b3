#pragma once
// The music-analysis component's event provider. Every Tick of its analyzer
// while a pass plays it raises
//   onTimingUpdate(frame, interpolation): the frame heard now (no look-ahead)
//     and the position 0..1 within it; several in a row may carry one frame;
//   onOnset(band, onset) for every analysed band with an onset on frame
//     currentFrame + targetOffset. Every frame crossed since the last Tick is
//     reported, in order, once per pass: none skipped when a Tick spans
//     several frames, none twice.
// Handlers may stop, pause or restart the analyzer; the reports of the old
// pass end there.
#include <array>
#include <cstddef>
#include <cstdint>

#include "music/analysis/Onset.h"
#include "platform/audio/Subscribers.h"

namespace vt {

class MusicAnalyzer;

class AnalysisEvents {
 public:
  explicit AnalysisEvents(MusicAnalyzer& analyzer);
  ~AnalysisEvents();
  AnalysisEvents(const AnalysisEvents&) = delete;
  AnalysisEvents& operator=(const AnalysisEvents&) = delete;

  // `targetOffset`: the look-ahead in frames, clamped to [0, totalFrames - 1].
  int targetOffset() const;
  void SetTargetOffset(int frames) { offset_ = frames; }

  Subscribers<int, float> onTimingUpdate;
  Subscribers<OnsetType, const Onset&> onOnset;

 private:
  friend class MusicAnalyzer;
  void Dispatch(int frame, float interpolation);
  void Detached() { analyzer_ = nullptr; }

  MusicAnalyzer* analyzer_;
  int offset_ = 0;
  std::uint64_t pass_ = 0;
  int lastTarget_ = -1;
  std::array<std::size_t, kOnsetBandCount> cursor_{};
};

}  // namespace vt
