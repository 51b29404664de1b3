// `vantorel level FILE --level easy|normal|hard|legend [--json]`: builds a
// song's playable level from the analysis a play uses (the same cache) and
// prints its nodes (time, frame, lane on the game's lane row) with the
// figures of the level, for checking how a song plays at each level.
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/CommandRegistry.h"
#include "app/CommandSong.h"
#include "app/PlayChoice.h"
#include "app/scenes/InGameLayout.h"
#include "ingame/PlayableLevel.h"
#include "music/AnalysisCache.h"
#include "music/LevelFigures.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

struct LevelOptions {
  std::string file;
  std::string level = "easy";
  bool json = false;
};

double Round(double value, double unit) { return std::round(value / unit) / (1.0 / unit); }

void PrintJson(const LevelOptions& options, const Level& level, const std::vector<int>& lanes,
               const LevelFigures& f) {
  nlohmann::ordered_json out;
  out["file"] = options.file;
  out["level"] = options.level;
  out["duration"] = Round(level.duration, 0.001);
  out["tempo"] = Round(level.grid.tempo, 0.01);
  out["grid_confidence"] = Round(level.grid.confidence, 0.001);
  out["grid_source"] = level.grid.Empty() ? "none" : (level.gridEstimated ? "estimated" : "analysis");
  nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
  for (std::size_t n = 0; n < level.nodes.size(); ++n) {
    nlohmann::ordered_json node = {{"time", Round(level.nodes[n].onset.time, 0.000001)},
                                   {"frame", level.nodes[n].onset.index},
                                   {"lane", lanes[n]}};
    if (level.nodes[n].copyOf >= 0) node["copy_of"] = level.nodes[n].copyOf;  // the earlier node it repeats
    nodes.push_back(std::move(node));
  }
  out["nodes"] = std::move(nodes);
  nlohmann::ordered_json sections = nlohmann::ordered_json::array();
  for (const LevelSectionFigures& s : f.sections)
    sections.push_back({{"start", Round(s.start, 0.001)},
                        {"end", Round(s.end, 0.001)},
                        {"nodes_per_second", Round(s.nodesPerSecond, 0.001)},
                        {"loudness_db", Round(s.loudnessDb, 0.01)}});
  out["figures"] = {{"difficulty", Round(f.difficulty, 0.01)},
                    {"nodes_per_second", Round(f.nodesPerSecond, 0.001)},
                    {"sections", std::move(sections)},
                    {"longest_rest", Round(f.longestRest, 0.001)},
                    {"on_beat_share", Round(f.onBeatShare, 0.001)},
                    {"on_eighth_share", Round(f.onEighthShare, 0.001)},
                    {"shortest_spacing", Round(f.shortestSpacing, 0.001)},
                    {"repeated_bar_share", Round(f.repeatedBarShare, 0.001)},
                    {"pool_size", f.poolSize},
                    {"travel",
                     {{"lanes_per_second_p50", Round(f.travel.lanesPerSecondP50, 0.01)},
                      {"lanes_per_second_p95", Round(f.travel.lanesPerSecondP95, 0.01)},
                      {"steps", f.travel.steps},
                      {"moving_steps", f.travel.movingSteps},
                      {"quick_far_jumps", f.travel.quickFarJumps},
                      {"largest_jump", f.travel.largestJump},
                      {"lanes_used", f.travel.lanesUsed}}}};
  std::printf("%s\n", out.dump().c_str());
}

void PrintText(const LevelOptions& options, const Level& level, const std::vector<int>& lanes,
               const LevelFigures& f) {
  std::printf("%s at %s: %.1f s, tempo %.1f bpm (%s grid, confidence %.2f), %d onsets in the pool\n",
              options.file.c_str(), options.level.c_str(), level.duration, level.grid.tempo,
              level.grid.Empty() ? "no" : (level.gridEstimated ? "estimated" : "analysed"),
              static_cast<double>(level.grid.confidence), f.poolSize);
  std::printf("\n%8s %8s %5s\n", "time", "frame", "lane");
  for (std::size_t n = 0; n < level.nodes.size(); ++n)
    std::printf("%8.3f %8d %5d\n", level.nodes[n].onset.time, level.nodes[n].onset.index, lanes[n]);
  std::printf("\n%8s %8s %10s %12s\n", "start", "end", "nodes/s", "loudness dB");
  for (const LevelSectionFigures& s : f.sections)
    std::printf("%8.2f %8.2f %10.2f %12.1f\n", s.start, s.end, s.nodesPerSecond, static_cast<double>(s.loudnessDb));
  std::printf("\ndifficulty: %.1f\n", f.difficulty);
  std::printf("nodes: %zu (%.2f a second)\nlongest rest: %.2f s\nshortest spacing: %.3f s\n", level.nodes.size(),
              f.nodesPerSecond, f.longestRest, f.shortestSpacing);
  std::printf("on a beat: %.0f%%\non a beat or half-beat: %.0f%%\nrepeated bars: %.0f%%\n", 100 * f.onBeatShare,
              100 * f.onEighthShare, 100 * f.repeatedBarShare);
  const LaneTravelFigures& t = f.travel;
  std::printf("lanes a second (steps that change lane): median %.1f, 95th percentile %.1f\n", t.lanesPerSecondP50,
              t.lanesPerSecondP95);
  std::printf("jumps of %d+ lanes within %.1f s: %d of %d steps\nlargest jump: %d lanes\nlanes used: %d\n", kFarJump,
              kQuickJumpSeconds, t.quickFarJumps, t.steps, t.largestJump, t.lanesUsed);
}

CommandRegistration reg{Command{
    "level", "Build a song's playable level (easy, normal, hard or legend) and print its nodes and figures",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<LevelOptions>();
      sub.add_option("file", options->file, "Song file (wav, flac, ogg, opus or mp3)")->required();
      sub.add_option("--level", options->level, "easy, normal, hard or legend")
          ->check(CLI::IsMember({"easy", "normal", "hard", "legend"}));
      sub.add_flag("--json", options->json, "Print one JSON object instead of tables");
      return [options]() {
        SetLogToStderr(false);
        const AudioClipPtr clip = LoadCommandSong(options->file, "level");
        if (!clip) return 1;
        const int level = LevelNumberOf(options->level).value_or(0);  // the option's check took the name
        const Level built = BuildLevel(CachedAnalyze(*clip), level);
        const std::vector<int> lanes = PlanLevelLanes(built, ingame_layout::kLaneCount);
        const LevelFigures figures = MeasureLevel(built, lanes);
        if (options->json)
          PrintJson(*options, built, lanes, figures);
        else
          PrintText(*options, built, lanes, figures);
        return 0;
      };
    },
    false, false}};

}  // namespace
}  // namespace vt
