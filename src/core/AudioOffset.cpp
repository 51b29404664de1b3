#include "core/AudioOffset.h"

#include <algorithm>
#include <cmath>

#include "core/PrefsKey.h"
#include "platform/PlayerPrefs.h"

namespace vt {

int AudioOffsetMs() {
  return std::clamp(PlayerPrefs::GetInt(PrefsKey::AUDIO_OFFSET_MS, 0), -kMaxAudioOffsetMs, kMaxAudioOffsetMs);
}

void SetAudioOffsetMs(int milliseconds) {
  PlayerPrefs::SetInt(PrefsKey::AUDIO_OFFSET_MS, std::clamp(milliseconds, -kMaxAudioOffsetMs, kMaxAudioOffsetMs));
  PlayerPrefs::Save();
}

int VisualOffsetMs() {
  return std::clamp(PlayerPrefs::GetInt(PrefsKey::VISUAL_OFFSET_MS, 0), -kMaxAudioOffsetMs, kMaxAudioOffsetMs);
}

void SetVisualOffsetMs(int milliseconds) {
  PlayerPrefs::SetInt(PrefsKey::VISUAL_OFFSET_MS, std::clamp(milliseconds, -kMaxAudioOffsetMs, kMaxAudioOffsetMs));
  PlayerPrefs::Save();
}

double TapOffsetMs(double tapSeconds, double firstClickSeconds, double beatSeconds) {
  if (beatSeconds <= 0) return 0;
  const double beats = (tapSeconds - firstClickSeconds) / beatSeconds;
  const double nearest = std::max(0.0, std::round(beats));
  return (tapSeconds - (firstClickSeconds + nearest * beatSeconds)) * 1000.0;
}

std::optional<int> MedianOffsetMs(std::vector<double> samples, std::size_t minSamples) {
  if (samples.empty() || samples.size() < minSamples) return std::nullopt;
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
  return static_cast<int>(std::lround(median));
}

int SpreadMs(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
  for (double& s : samples) s = std::fabs(s - median);
  std::sort(samples.begin(), samples.end());
  const double spread = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
  return static_cast<int>(std::lround(spread));
}

}  // namespace vt
