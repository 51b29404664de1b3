// `vantorel chart FILE --mode 0..3`: proposes a chart (sign-node text) for a
// song from its onsets, for a content author to refine.
#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandRegistry.h"
#include "app/CommandSong.h"
#include "ingame/ChartProposer.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "platform/audio/AudioClip.h"
#include "platform/Log.h"

namespace vt {
namespace {

struct ChartOptions {
  std::string file;
  int mode = 0;
};

CommandRegistration reg{Command{
    "chart", "Propose a chart (sign-node text) for a song: mode 0 sparse to 3 dense",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<ChartOptions>();
      sub.add_option("file", options->file, "Song file (wav, flac, ogg, opus or mp3)")->required();
      sub.add_option("--mode", options->mode, "Difficulty mode, 0 (sparse) to 3 (dense)")
          ->check(CLI::Range(0, kChartModeCount - 1));
      return [options]() {
        SetLogToStderr(false);
        const AudioClipPtr clip = LoadCommandSong(options->file, "chart");
        if (!clip) return 1;
        const std::vector<NodeData> nodes = ProposeChart(AnalyzeClip(*clip), options->mode);
        std::printf("%s\n", FormatChart(nodes).c_str());
        int longs = 0;
        for (const NodeData& node : nodes) longs += node.isLong ? 1 : 0;
        std::fprintf(stderr, "%zu nodes (%d long) over %.1f s\n", nodes.size(), longs, clip->Seconds());
        return 0;
      };
    },
    false, false}};

}  // namespace
}  // namespace vt
