#include "music/LevelSections.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

void AddWindows(std::vector<LevelBar>& bars, double from, double to) {
  if (to - from <= 0.05) return;
  const int count = std::max(1, static_cast<int>(std::lround((to - from) / kWindowSeconds)));
  const double length = (to - from) / count;
  for (int i = 0; i < count; ++i) bars.push_back(LevelBar{from + i * length, from + (i + 1) * length});
}

}  // namespace

std::vector<LevelBar> FindBars(const BeatGrid& grid, double duration) {
  std::vector<LevelBar> bars;
  std::vector<double> starts;
  if (!grid.Empty()) {
    if (!grid.downbeats.empty()) {
      starts = grid.DownbeatTimes();
    } else {
      for (std::size_t b = 0; b < grid.beats.size(); b += static_cast<std::size_t>(std::max(1, grid.beatsPerBar)))
        starts.push_back(grid.beats[b]);
    }
  }
  std::erase_if(starts, [duration](double t) { return t < 0 || t >= duration; });
  if (starts.empty()) {
    AddWindows(bars, 0, duration);
    return bars;
  }
  AddWindows(bars, 0, starts.front());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (i + 1 < starts.size()) {
      bars.push_back(LevelBar{starts[i], starts[i + 1]});
      continue;
    }
    // The last bar is as long as the one before it, then windows to the end.
    const double length = starts.size() > 1 ? starts[i] - starts[i - 1] : kWindowSeconds;
    const double end = std::min(duration, starts[i] + length);
    bars.push_back(LevelBar{starts[i], end});
    AddWindows(bars, end, duration);
  }
  return bars;
}

float MeanLoudness(const SongAnalysis& analysis, double start, double end) {
  const auto& levels = analysis.levels[static_cast<int>(OnsetType::All)];
  if (levels.empty() || analysis.sampleRate <= 0) return 0.f;
  const double framesPerSecond = static_cast<double>(analysis.sampleRate) / kSamplesPerAnalysisFrame;
  const auto last = static_cast<long>(levels.size()) - 1;
  const long from = std::clamp(static_cast<long>(start * framesPerSecond), 0L, last);
  const long to = std::clamp(static_cast<long>(std::ceil(end * framesPerSecond)), from + 1, last + 1);
  double power = 0;
  for (long f = from; f < to; ++f) power += std::pow(10.0, levels[static_cast<std::size_t>(f)] / 10.0);
  power /= static_cast<double>(to - from);
  return power > 1e-12 ? static_cast<float>(10.0 * std::log10(power)) : -120.f;
}

std::vector<LevelSection> FindSections(const SongAnalysis& analysis, std::vector<LevelBar>& bars) {
  std::vector<LevelSection> sections;
  if (bars.empty()) return sections;
  std::vector<float> raw;
  for (LevelBar& bar : bars) raw.push_back(bar.loudnessDb = MeanLoudness(analysis, bar.start, bar.end));
  std::vector<float> smooth(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    float a = raw[i > 0 ? i - 1 : i], b = raw[i], c = raw[i + 1 < raw.size() ? i + 1 : i];
    smooth[i] = std::max(std::min(a, b), std::min(std::max(a, b), c));
  }
  double powerSum = 0;
  int begin = 0;
  auto close = [&](int end) {
    LevelSection s;
    s.firstBar = begin;
    s.endBar = end;
    s.start = bars[static_cast<std::size_t>(begin)].start;
    s.end = bars[static_cast<std::size_t>(end - 1)].end;
    double power = 0, seconds = 0;
    for (int b = begin; b < end; ++b) {
      const LevelBar& bar = bars[static_cast<std::size_t>(b)];
      power += std::pow(10.0, bar.loudnessDb / 10.0) * (bar.end - bar.start);
      seconds += bar.end - bar.start;
    }
    s.loudnessDb = seconds > 0 && power > 1e-12 ? static_cast<float>(10.0 * std::log10(power / seconds)) : -120.f;
    for (int b = begin; b < end; ++b) bars[static_cast<std::size_t>(b)].section = static_cast<int>(sections.size());
    sections.push_back(s);
  };
  for (int i = 0; i < static_cast<int>(bars.size()); ++i) {
    const double db = smooth[static_cast<std::size_t>(i)];
    if (i > begin) {
      const double mean = 10.0 * std::log10(std::max(powerSum / (i - begin), 1e-12));
      if (std::abs(db - mean) > kSectionStepDb) {
        close(i);
        begin = i;
        powerSum = 0;
      }
    }
    powerSum += std::pow(10.0, db / 10.0);
  }
  close(static_cast<int>(bars.size()));
  return sections;
}

}  // namespace vt
