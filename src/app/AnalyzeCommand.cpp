// `vantorel analyze FILE [--json]`: decodes a song and prints its beat grid
// and the onsets the game can fly at the player, per band, for checking a song
// or a chart. An onset's time is its attack; its frame the nearest frame start.
#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandRegistry.h"
#include "app/CommandSong.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "platform/audio/AudioClip.h"
#include "platform/Log.h"

namespace vt {
namespace {

constexpr const char* kBandNames[kOnsetBandCount] = {"low", "mid", "high", "all"};

struct AnalyzeOptions {
  std::string file;
  bool json = false;
};

void PrintGridText(const BeatGrid& grid) {
  if (grid.Empty()) {
    std::printf("\nbeat grid: none (no steady pulse found)\n");
    return;
  }
  std::printf("\ntempo: %.2f bpm\nbeat grid: %zu beats, %zu bars of %d, confidence %.2f\n%8s %10s %4s\n", grid.tempo,
              grid.beats.size(), grid.downbeats.size(), grid.beatsPerBar, grid.confidence, "beat", "time", "bar");
  std::size_t bar = 0;
  for (std::size_t i = 0; i < grid.beats.size(); ++i) {
    const bool downbeat = bar < grid.downbeats.size() && grid.downbeats[bar] == static_cast<int>(i);
    if (downbeat) ++bar;
    std::printf("%8zu %10.3f %4s\n", i, grid.beats[i], downbeat ? "|" : "");
  }
}

void PrintGridJson(const BeatGrid& grid) {
  std::printf("\"tempo\":%.4f,\"grid\":{\"confidence\":%.4f,\"beatsPerBar\":%d,\"beats\":[", grid.tempo,
              grid.confidence, grid.beatsPerBar);
  for (std::size_t i = 0; i < grid.beats.size(); ++i) std::printf("%s%.6f", i ? "," : "", grid.beats[i]);
  std::printf("],\"downbeats\":[");
  for (std::size_t i = 0; i < grid.downbeats.size(); ++i) std::printf("%s%d", i ? "," : "", grid.downbeats[i]);
  std::printf("]},");
}

void PrintText(const SongAnalysis& a, double seconds) {
  std::printf("sample rate: %d Hz\nchannels: %d\nseconds: %.3f\ntotal frames: %d\n", a.sampleRate, a.channels,
              seconds, a.totalFrames);
  PrintGridText(a.grid);
  for (int b = 0; b < kOnsetBandCount; ++b) {
    std::printf("\n%s: %zu onsets\n%8s %10s %10s %5s\n", kBandNames[b], a.onsets[b].size(), "frame", "time",
                "strength", "rank");
    for (const Onset& o : a.onsets[b]) {
      std::printf("%8d %10.3f %10.3f %5d\n", o.index, o.time, o.strength, o.rank);
    }
  }
}

void PrintJson(const SongAnalysis& a, double seconds) {
  std::printf("{\"sampleRate\":%d,\"channels\":%d,\"seconds\":%.6f,\"totalFrames\":%d,", a.sampleRate, a.channels,
              seconds, a.totalFrames);
  PrintGridJson(a.grid);
  std::printf("\"onsets\":{");
  for (int b = 0; b < kOnsetBandCount; ++b) {
    std::printf("%s\"%s\":[", b ? "," : "", kBandNames[b]);
    bool first = true;
    for (const Onset& o : a.onsets[b]) {
      std::printf("%s{\"frame\":%d,\"time\":%.6f,\"strength\":%.6f,\"rank\":%d}", first ? "" : ",", o.index,
                  o.time, o.strength, o.rank);
      first = false;
    }
    std::printf("]");
  }
  std::printf("}}\n");
}

CommandRegistration reg{Command{
    "analyze", "Print a song's tempo, beat grid and onsets per band (low, mid, high, all) as the game finds them",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<AnalyzeOptions>();
      sub.add_option("file", options->file, "Song file (wav, flac, ogg, opus or mp3)")->required();
      sub.add_flag("--json", options->json, "Print one JSON object instead of tables");
      return [options]() {
        SetLogToStderr(false);
        const AudioClipPtr clip = LoadCommandSong(options->file, "analyze");
        if (!clip) return 1;
        const SongAnalysis analysis = AnalyzeClip(*clip);
        if (options->json) {
          PrintJson(analysis, clip->Seconds());
        } else {
          PrintText(analysis, clip->Seconds());
        }
        return 0;
      };
    },
    false, false}};

}  // namespace
}  // namespace vt
