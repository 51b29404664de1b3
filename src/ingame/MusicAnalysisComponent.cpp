#include "ingame/MusicAnalysisComponent.h"

#include "platform/engine/Time.h"

namespace vt {

MusicAnalysisComponent::MusicAnalysisComponent(AudioOutput& output, MusicAnalyzer::AnalyzeFunction analyze)
    : MusicAnalysisComponent(output, analyze ? std::make_unique<MusicAnalyzer>(output, std::move(analyze))
                                             : std::make_unique<MusicAnalyzer>(output)) {}

MusicAnalysisComponent::MusicAnalysisComponent(AudioOutput& output,
                                               MusicAnalyzer::CancellableAnalyzeFunction analyze)
    : MusicAnalysisComponent(output, std::make_unique<MusicAnalyzer>(output, std::move(analyze))) {}

MusicAnalysisComponent::MusicAnalysisComponent(AudioOutput& output, std::unique_ptr<MusicAnalyzer> analyzer)
    : output_(output), analyzer_(std::move(analyzer)), events_(std::make_unique<AnalysisEvents>(*analyzer_)) {
  analyzer_->onSongLoaded.Subscribe([this] { onSongLoaded.Raise(); });
  analyzer_->onSongEnded.Subscribe([this] { onSongEnded.Raise(); });
  events_->onTimingUpdate.Subscribe([this](int frame, float t) { onTimingUpdate.Raise(frame, t); });
  events_->onOnset.Subscribe([this](OnsetType band, const Onset& onset) { onOnset.Raise(band, onset); });
}

// The provider goes first: it detaches from its analyzer.
MusicAnalysisComponent::~MusicAnalysisComponent() { events_.reset(); }

void MusicAnalysisComponent::Update() {
  const double dt = Time::unscaledDeltaTime();
  if (driveOutput && output_.nullDevice()) output_.Advance(dt);
  analyzer_->Tick(dt);
}

}  // namespace vt
