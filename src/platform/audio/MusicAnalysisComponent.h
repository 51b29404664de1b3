#pragma once
// The music-analysis component in a scene: owns the analyzer (`musicAnalyzer`)
// and its event provider (`analysisEvents`) and ticks them in Update, so the
// song's reports reach their handlers on the main thread inside the engine's
// Update phase. The look-ahead is the provider's targetOffset, a scene
// setting. Destroying the component (leaving the scene) silences the song.
#include "platform/audio/AnalysisEvents.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/MusicAnalyzer.h"
#include "platform/engine/Component.h"

namespace vt {

class MusicAnalysisComponent : public Component {
 public:
  // Analyses with the game's onset analyzer.
  explicit MusicAnalysisComponent(AudioOutput& output, int targetOffset = 0);
  // With another analysis (tests, tools).
  MusicAnalysisComponent(AudioOutput& output, MusicAnalyzer::AnalyzeFunction analyze, int targetOffset = 0);

  MusicAnalyzer& musicAnalyzer() { return analyzer_; }
  AnalysisEvents& analysisEvents() { return events_; }

  void Update() override;

 private:
  MusicAnalyzer analyzer_;
  AnalysisEvents events_;
};

}  // namespace vt
