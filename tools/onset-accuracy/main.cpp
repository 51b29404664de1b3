// onset-accuracy EVALDIR [--aubio]: F-measure of the "all" band onsets at
// +-50 ms over a set written by onset-evalset. An onset found on analysis frame
// f is placed at the frame's start f*1470/rate and, as a second figure, at its
// centre (f+0.5)*1470/rate: a frame lasts 33 ms at 44.1 kHz but 67 ms at
// 22.05 kHz, so start times alone cannot be within 50 ms of every attack.
// With --aubio the same files go through Debian's `aubioonset` (its own times).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "music/analysis/OnsetAnalyzer.h"
#include "platform/audio/AudioClip.h"
#include "platform/Log.h"

namespace {

constexpr double kTolerance = 0.05;

struct Score {
  int hits = 0, found = 0, truth = 0;
  void Add(const Score& o) { hits += o.hits, found += o.found, truth += o.truth; }
  double Precision() const { return found ? static_cast<double>(hits) / found : 0; }
  double Recall() const { return truth ? static_cast<double>(hits) / truth : 0; }
  double F() const { return hits ? 2 * Precision() * Recall() / (Precision() + Recall()) : 0; }
};

// One-to-one matching in time order: each true onset takes the nearest unused detection.
Score Match(const std::vector<double>& truth, std::vector<double> found) {
  std::sort(found.begin(), found.end());
  Score score{0, static_cast<int>(found.size()), static_cast<int>(truth.size())};
  std::vector<bool> used(found.size(), false);
  for (double t : truth) {
    int best = -1;
    for (std::size_t j = 0; j < found.size(); ++j) {
      if (used[j] || std::abs(found[j] - t) > kTolerance) continue;
      if (best < 0 || std::abs(found[j] - t) < std::abs(found[best] - t)) best = static_cast<int>(j);
    }
    if (best >= 0) used[best] = true, ++score.hits;
  }
  return score;
}

std::vector<double> ReadTimes(std::istream& in) {
  std::vector<double> times;
  double t;
  while (in >> t) times.push_back(t);
  return times;
}

std::vector<double> RunAubio(const std::filesystem::path& audio) {
  const std::string command = "aubioonset -i '" + audio.string() + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
  std::istringstream in(text);
  return ReadTimes(in);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: onset-accuracy EVALDIR [--aubio]\n");
    return 2;
  }
  vt::SetLogToStderr(false);
  const std::filesystem::path dir = argv[1];
  const bool aubio = argc > 2 && std::string(argv[2]) == "--aubio";
  std::ifstream list(dir / "cases.txt");
  std::string name, audio;
  Score start, centre, other;
  std::map<int, Score> startByRate;
  int exactFrames = 0, nearFrames = 0, matched = 0;  // true onsets whose nearest found frame is theirs, or +-1
  std::printf("%-28s %8s %8s %8s%s\n", "case", "F start", "F centre", "onsets", aubio ? "  F aubio" : "");
  while (list >> name >> audio) {
    std::ifstream truthFile(dir / (name + ".onsets"));
    const std::vector<double> truth = ReadTimes(truthFile);
    std::string error;
    const vt::AudioClipPtr clip = vt::LoadAudioClip(dir / audio, &error);
    if (!clip) {
      std::fprintf(stderr, "%s: %s\n", audio.c_str(), error.c_str());
      return 1;
    }
    const vt::SongAnalysis analysis = vt::AnalyzeClip(*clip);
    std::vector<double> atStart, atCentre;
    const double frameSeconds = static_cast<double>(vt::kSamplesPerAnalysisFrame) / clip->sampleRate;
    for (const vt::Onset& onset : analysis.Band(vt::OnsetType::All)) {
      atStart.push_back(onset.index * frameSeconds);
      atCentre.push_back((onset.index + 0.5) * frameSeconds);
    }
    const Score s = Match(truth, atStart), c = Match(truth, atCentre);
    for (double t : truth) {
      const int frame = static_cast<int>(t / frameSeconds);
      int best = -1000000;
      for (const vt::Onset& onset : analysis.Band(vt::OnsetType::All)) {
        if (std::abs(onset.index - frame) < std::abs(best - frame)) best = onset.index;
      }
      if (std::abs(best - frame) <= 1) ++nearFrames;
      if (best == frame) ++exactFrames;
      ++matched;
    }
    start.Add(s);
    centre.Add(c);
    startByRate[clip->sampleRate].Add(s);
    std::printf("%-28s %8.3f %8.3f %4d/%-4d", name.c_str(), s.F(), c.F(), c.found, c.truth);
    if (aubio) {
      const Score a = Match(truth, RunAubio(dir / audio));
      other.Add(a);
      std::printf("  %8.3f", a.F());
    }
    std::printf("\n");
  }
  std::printf("\nall band, +-%.0f ms over %d onsets:\n", kTolerance * 1000, centre.truth);
  std::printf("  vantorel, frame start : F %.4f  (P %.4f R %.4f)\n", start.F(), start.Precision(), start.Recall());
  std::printf("  vantorel, frame centre: F %.4f  (P %.4f R %.4f)\n", centre.F(), centre.Precision(), centre.Recall());
  for (const auto& [rate, score] : startByRate) {
    std::printf("    frame start at %5d Hz: F %.4f\n", rate, score.F());
  }
  std::printf("  true onsets on their own frame: %.4f, within one frame: %.4f\n",
              static_cast<double>(exactFrames) / matched, static_cast<double>(nearFrames) / matched);
  if (aubio) std::printf("  aubioonset (default)  : F %.4f  (P %.4f R %.4f)\n", other.F(), other.Precision(), other.Recall());
  return 0;
}
