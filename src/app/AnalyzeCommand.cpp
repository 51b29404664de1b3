// `vantorel analyze FILE [--json]`: decodes a song and prints the onsets the
// game would fly at the player, per band, for checking a song or a chart.
#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandRegistry.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/OnsetAnalyzer.h"

namespace vt {
namespace {

constexpr const char* kBandNames[kOnsetBandCount] = {"low", "mid", "high", "all"};

struct AnalyzeOptions {
  std::string file;
  bool json = false;
};

void PrintText(const SongAnalysis& a, double seconds) {
  std::printf("sample rate: %d Hz\nchannels: %d\nseconds: %.3f\ntotal frames: %d\n", a.sampleRate, a.channels,
              seconds, a.totalFrames);
  for (int b = 0; b < kOnsetBandCount; ++b) {
    std::printf("\n%s: %zu onsets\n%8s %10s %10s %5s\n", kBandNames[b], a.onsets[b].size(), "frame", "time",
                "strength", "rank");
    for (const Onset& o : a.onsets[b]) {
      std::printf("%8d %10.3f %10.3f %5d\n", o.index,
                  static_cast<double>(o.index) * kSamplesPerAnalysisFrame / a.sampleRate, o.strength, o.rank);
    }
  }
}

void PrintJson(const SongAnalysis& a, double seconds) {
  std::printf("{\"sampleRate\":%d,\"channels\":%d,\"seconds\":%.6f,\"totalFrames\":%d,\"onsets\":{", a.sampleRate,
              a.channels, seconds, a.totalFrames);
  for (int b = 0; b < kOnsetBandCount; ++b) {
    std::printf("%s\"%s\":[", b ? "," : "", kBandNames[b]);
    bool first = true;
    for (const Onset& o : a.onsets[b]) {
      std::printf("%s{\"frame\":%d,\"time\":%.6f,\"strength\":%.6f,\"rank\":%d}", first ? "" : ",", o.index,
                  static_cast<double>(o.index) * kSamplesPerAnalysisFrame / a.sampleRate, o.strength, o.rank);
      first = false;
    }
    std::printf("]");
  }
  std::printf("}}\n");
}

CommandRegistration reg{Command{
    "analyze", "Print a song's onsets per band (low, mid, high, all) as the game finds them",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<AnalyzeOptions>();
      sub.add_option("file", options->file, "Song file (wav, flac, ogg, opus or mp3)")->required();
      sub.add_flag("--json", options->json, "Print one JSON object instead of tables");
      return [options]() {
        SetLogToStderr(false);
        std::string error;
        const AudioClipPtr clip = LoadAudioClip(options->file, &error);
        if (!clip) {
          std::fprintf(stderr, "vantorel analyze: %s\n", error.c_str());
          return 1;
        }
        const SongAnalysis analysis = AnalyzeClip(*clip);
        if (options->json) {
          PrintJson(analysis, clip->Seconds());
        } else {
          PrintText(analysis, clip->Seconds());
        }
        return 0;
      };
    }}};

}  // namespace
}  // namespace vt
