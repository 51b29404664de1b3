#include "ui/SongLevelFigures.h"

#include <string>

#include "ingame/PlayableLevel.h"
#include "music/AnalysisCache.h"
#include "music/LevelFigures.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

namespace vt {

std::optional<LevelDifficulties> SongLevelDifficulties(const std::filesystem::path& song, int laneCount,
                                                       std::stop_token stop) {
  std::string error;
  const AudioClipPtr clip = LoadAudioClip(song, &error);
  if (!clip) {
    LogWarning("No difficulty figures for " + song.string() + ": " + error);
    return std::nullopt;
  }
  if (stop.stop_requested()) return std::nullopt;
  AnalysisControl control;
  std::stop_callback cancel(stop, [&control] { control.cancel.store(true, std::memory_order_relaxed); });
  // Keyed by the clip's samples, as the play's analysis is.
  const SongAnalysis analysis = CachedAnalyze(*clip, {}, AnalysisCache(), {}, &control);
  if (stop.stop_requested()) return std::nullopt;
  LevelDifficulties figures{};
  for (int level = 0; level < 4; ++level) {
    const Level built = BuildLevel(analysis, level);
    figures[static_cast<std::size_t>(level)] = MeasureLevel(built, PlanLevelLanes(built, laneCount)).difficulty;
  }
  return figures;
}

}  // namespace vt
