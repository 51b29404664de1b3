#include "platform/audio/MusicAnalysisComponent.h"

#include "platform/engine/Time.h"

namespace vt {

MusicAnalysisComponent::MusicAnalysisComponent(AudioOutput& output, int targetOffset)
    : analyzer_(output), events_(analyzer_) {
  events_.SetTargetOffset(targetOffset);
}

MusicAnalysisComponent::MusicAnalysisComponent(AudioOutput& output, MusicAnalyzer::AnalyzeFunction analyze,
                                               int targetOffset)
    : analyzer_(output, std::move(analyze)), events_(analyzer_) {
  events_.SetTargetOffset(targetOffset);
}

void MusicAnalysisComponent::Update() { analyzer_.Tick(Time::unscaledDeltaTime()); }

}  // namespace vt
