#include "music/analysis/OnsetAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <numeric>

#include "music/analysis/BeatGridFit.h"
#include "music/analysis/BeatGridRefine.h"
#include "platform/audio/BeatTracker.h"
#include "platform/audio/FftPlan.h"
#include "platform/Log.h"

namespace vt {
namespace {

constexpr double kLowEdgeHz = 200.0;
constexpr double kHighEdgeHz = 2000.0;
constexpr double kLowestFilterHz = 27.5;
constexpr double kHighestFilterHz = 16000.0;
constexpr float kCompression = 1000.f;   // log(1 + kCompression * magnitude)
constexpr int kFiltersPerOctave = 12;

// Peak picking, in seconds.
constexpr double kPeakWindowSeconds = 0.03;
constexpr double kMeanBeforeSeconds = 0.10;
constexpr double kMeanAfterSeconds = 0.07;
constexpr double kLoudnessSeconds = 2.0;
// A peak also reaches the curve's mean over this much either side: the slow
// wobble of a long quiet note stays out, the notes of a quiet section stay in.
constexpr double kContextSeconds = 10.0;
constexpr double kMinSpacingSeconds = 0.05;
constexpr float kLoudnessMargin = 0.6f;  // of the band's mean onset curve over kLoudnessSeconds; low enough to keep quiet notes
constexpr float kAbsoluteFloor = 0.5f;   // below this a peak is noise, whatever the context

// Beat grid.
constexpr float kFewestGridConfidence = 0.3f;
constexpr float kRetrackBelowConfidence = 0.45f;
constexpr double kSlowestRetrackTempo = 60.0;
constexpr double kFastestRetrackTempo = 200.0;
constexpr double kProbeSeconds = 60.0;
constexpr double kSlowestTempo = 40.0;
constexpr double kFastestTempo = 240.0;

constexpr int kSpectralBands = 3;  // Low, Mid, High; All is their sum
constexpr float kBandShareOfTotal = 3.2e-4f;  // -35 dB

int BandOf(double hz) { return hz < kLowEdgeHz ? 0 : (hz < kHighEdgeHz ? 1 : 2); }

// A hop that divides the analysis frame, close to 1/60 s; the attack search
// below gives the finer timing.
int ChooseHop(int sampleRate) {
  static constexpr int kDivisors[] = {1, 2, 3, 5, 6, 7, 10, 14, 15, 21, 30, 35, 42};
  const double target = sampleRate / 60.0;
  int best = kSamplesPerAnalysisFrame;
  for (int d : kDivisors) {
    const int hop = kSamplesPerAnalysisFrame / d;
    if (std::abs(hop - target) < std::abs(best - target)) best = hop;
  }
  return best;
}

// A power of two covering about 40 ms (2048 at 44.1 and 48 kHz, 1024 at 22.05 kHz).
int ChooseWindow(int sampleRate, int hop) {
  int size = 64;
  while (size < sampleRate * 0.04 || size < 2 * hop) size *= 2;
  return size;
}

// Semitone-wide filters over the FFT bins, never straddling a band edge.
struct FilterBank {
  std::vector<int> firstBin;  // filter f sums bins [firstBin[f], firstBin[f + 1])
  std::vector<int> bandOfFilter;
  int Count() const { return static_cast<int>(bandOfFilter.size()); }
};

FilterBank MakeFilterBank(int sampleRate, int window) {
  FilterBank bank;
  const double top = std::min(kHighestFilterHz, sampleRate * 0.5 * 0.95);
  long lastKey = -1;
  for (int k = 1; k <= window / 2; ++k) {
    const double hz = static_cast<double>(k) * sampleRate / window;
    if (hz < kLowestFilterHz) continue;
    if (hz > top) {
      bank.firstBin.push_back(k);
      return bank;
    }
    const int band = BandOf(hz);
    const long key = band * 1000L + static_cast<long>(std::floor(kFiltersPerOctave * std::log2(hz / kLowestFilterHz)));
    if (key != lastKey) {
      bank.bandOfFilter.push_back(band);
      bank.firstBin.push_back(k);
      lastKey = key;
    }
  }
  bank.firstBin.push_back(window / 2 + 1);
  return bank;
}

// Reads the clip as mono, zero outside it.
class MonoReader {
 public:
  explicit MonoReader(const AudioClip& clip)
      : data_(clip.samples.data()), channels_(clip.channels), frames_(clip.FrameCount()),
        scale_(1.f / static_cast<float>(std::max(1, clip.channels))) {}
  std::int64_t Frames() const { return frames_; }
  // count samples from `first` into out.
  void Read(std::int64_t first, int count, float* __restrict out) const {
    int i = 0;
    for (; i < count && first + i < 0; ++i) out[i] = 0.f;
    const int inside = static_cast<int>(std::clamp<std::int64_t>(frames_ - first, 0, count));
    const float* __restrict p = data_ + (first + i) * channels_;
    if (channels_ == 1) {
      for (; i < inside; ++i, ++p) out[i] = *p;
    } else if (channels_ == 2) {
      for (; i < inside; ++i, p += 2) out[i] = (p[0] + p[1]) * 0.5f;
    } else {
      for (; i < inside; ++i, p += channels_) {
        float sum = 0.f;
        for (int c = 0; c < channels_; ++c) sum += p[c];
        out[i] = sum * scale_;
      }
    }
    for (; i < count; ++i) out[i] = 0.f;
  }

 private:
  const float* data_;
  int channels_;
  std::int64_t frames_;
  float scale_;
};

// One-pole filters isolating a band for locating the attack in time.
class BandSignal {
 public:
  BandSignal(int band, int sampleRate)
      : band_(band), aLow_(static_cast<float>(std::exp(-2.0 * M_PI * kLowEdgeHz / sampleRate))),
        aHigh_(static_cast<float>(std::exp(-2.0 * M_PI * kHighEdgeHz / sampleRate))) {}
  float Next(float x) {
    if (band_ == 3) return x;
    low1_ = (1 - aLow_) * x + aLow_ * low1_;
    low2_ = (1 - aLow_) * low1_ + aLow_ * low2_;
    high1_ = (1 - aHigh_) * x + aHigh_ * high1_;
    high2_ = (1 - aHigh_) * high1_ + aHigh_ * high2_;
    switch (band_) {
      case 0: return low2_;
      case 1: return high2_ - low2_;
      default: return x - high1_ - (high1_ - high2_);
    }
  }

 private:
  int band_;
  float aLow_, aHigh_;
  float low1_ = 0, low2_ = 0, high1_ = 0, high2_ = 0;
};

struct Candidate {
  std::int64_t sample;
  float strength;
};

// An attack starts at the first block whose rise is this share of the steepest.
constexpr double kAttackShareOfSteepest = 0.3;

// The sample where the band's energy starts its biggest jump within [from, to).
std::int64_t LocateAttack(const MonoReader& mono, int band, int sampleRate, std::int64_t from, std::int64_t to,
                          std::int64_t fallback) {
  const int block = std::max(8, sampleRate / 700);
  constexpr int kBefore = 6;
  const int warm = sampleRate / 200;  // several time constants of the slowest filter
  const int blocks = static_cast<int>((to - from) / block) + kBefore;
  std::vector<float> samples(static_cast<std::size_t>(warm + blocks * block));
  mono.Read(from - kBefore * block - warm, static_cast<int>(samples.size()), samples.data());
  BandSignal filter(band, sampleRate);
  for (int i = 0; i < warm; ++i) filter.Next(samples[i]);
  std::vector<double> energy(blocks, 0.0);
  for (int b = 0; b < blocks; ++b) {
    const float* x = samples.data() + warm + b * block;
    float e = 0;
    for (int i = 0; i < block; ++i) {
      const float y = filter.Next(x[i]);
      e += y * y;
    }
    energy[b] = e;
  }
  const double floor = 1e-7 * block;
  double bestRise = 0.3;  // at least a third louder (in log units) than just before
  int bestBlock = -1;
  std::vector<double> rises(blocks, 0.0);
  double recent = 0;  // energy of the kBefore blocks before b
  for (int j = 0; j < kBefore && j < blocks; ++j) recent += energy[j];
  for (int b = kBefore; b < blocks; ++b) {
    const double before = recent / kBefore;
    recent += energy[b] - energy[b - kBefore];
    rises[b] = std::log(energy[b] + floor) - std::log(before + floor);
    if (rises[b] > bestRise) {
      bestRise = rises[b];
      bestBlock = b;
    }
  }
  if (bestBlock < 0) return fallback;
  // The attack starts where the rise first comes near its steepest, not at
  // the steepest block itself, which sits inside the attack of a soft note
  // or may belong to a later note in the range.
  int first = kBefore;
  while (first < bestBlock && rises[first] < kAttackShareOfSteepest * bestRise) ++first;
  return from + static_cast<std::int64_t>(first - kBefore) * block;
}

// A band's onset must be the band's own sound, not the faint spectral spill of
// a loud sound elsewhere (a sub kick's attack reaching into the hi-hat range).
bool CarriesTheBand(const std::array<std::vector<float>, kSpectralBands>& power, int band, int hop) {
  const int last = std::min<int>(hop + 3, static_cast<int>(power[0].size()));
  float own = 0, total = 0;
  for (int n = hop; n < last; ++n) {
    own = std::max(own, power[band][n]);
    total = std::max(total, power[0][n] + power[1][n] + power[2][n]);
  }
  return own >= total * kBandShareOfTotal;
}

std::vector<int> PickPeaks(const std::vector<float>& curve, int sampleRate, int hop) {
  const double hopSeconds = static_cast<double>(hop) / sampleRate;
  auto hops = [&](double seconds) { return std::max(1, static_cast<int>(std::lround(seconds / hopSeconds))); };
  const int peak = hops(kPeakWindowSeconds);
  const int before = hops(kMeanBeforeSeconds);
  const int after = hops(kMeanAfterSeconds);
  const int loud = hops(kLoudnessSeconds);
  const int context = hops(kContextSeconds);
  const int spacing = hops(kMinSpacingSeconds);
  const int n = static_cast<int>(curve.size());
  std::vector<double> prefix(n + 1, 0.0);
  for (int i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + curve[i];
  auto mean = [&](int a, int b) {  // over [a, b], clipped
    a = std::max(a, 0);
    b = std::min(b, n - 1);
    return b >= a ? (prefix[b + 1] - prefix[a]) / (b - a + 1) : 0.0;
  };
  std::vector<int> peaks;
  int last = -spacing;
  for (int i = 0; i < n; ++i) {
    const float v = curve[i];
    if (v < kAbsoluteFloor) continue;
    bool isMax = true;
    for (int j = std::max(0, i - peak); j <= std::min(n - 1, i + peak) && isMax; ++j) {
      if (curve[j] > v || (j < i && curve[j] == v)) isMax = false;
    }
    if (!isMax) continue;
    const double threshold = mean(i - before, i + after) + kLoudnessMargin * mean(i - loud, i + loud);
    if (v < threshold || v < mean(i - context, i + context) || i - last < spacing) continue;
    peaks.push_back(i);
    last = i;
  }
  return peaks;
}

// The analysis frame whose start is nearest `sample`.
int NearestFrame(std::int64_t sample, int totalFrames) {
  const std::int64_t frame = (sample + kSamplesPerAnalysisFrame / 2) / kSamplesPerAnalysisFrame;
  return static_cast<int>(std::clamp<std::int64_t>(frame, 0, std::max(0, totalFrames - 1)));
}

std::vector<Onset> ToOnsets(std::vector<Candidate> candidates, int sampleRate, int totalFrames) {
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.sample < b.sample; });
  const auto spacing = static_cast<std::int64_t>(kMinSpacingSeconds * sampleRate);
  std::vector<Candidate> kept;
  for (const Candidate& c : candidates) {
    const bool clash = !kept.empty() && (c.sample - kept.back().sample < spacing ||
                                         NearestFrame(c.sample, totalFrames) ==
                                             NearestFrame(kept.back().sample, totalFrames));
    if (!clash) {
      kept.push_back(c);
    } else if (c.strength > kept.back().strength) {
      kept.back() = c;
    }
  }
  std::vector<Onset> onsets;
  onsets.reserve(kept.size());
  for (const Candidate& c : kept) {
    onsets.push_back(Onset{NearestFrame(c.sample, totalFrames), c.strength, 1,
                           static_cast<double>(c.sample) / sampleRate});
  }
  // Rank among the onsets of the band within one second either side.
  const int reach = std::max(1, static_cast<int>(std::lround(static_cast<double>(sampleRate) / kSamplesPerAnalysisFrame)));
  for (std::size_t i = 0; i < onsets.size(); ++i) {
    int rank = 1;
    for (std::size_t j = i; j-- > 0 && onsets[i].index - onsets[j].index <= reach;) {
      if (onsets[j].strength >= onsets[i].strength) ++rank;
    }
    for (std::size_t j = i + 1; j < onsets.size() && onsets[j].index - onsets[i].index <= reach; ++j) {
      if (onsets[j].strength > onsets[i].strength) ++rank;
    }
    onsets[i].rank = rank;
  }
  return onsets;
}

// Tracking a long song again costs as much as the first time, so a minute
// from its middle is tracked near `tempo` first: the whole song only follows
// when that minute's beats fit its onsets better than the first beats did.
bool RetrackingPromises(const std::vector<float>& curve, double hopSeconds, const SongAnalysis& analysis,
                        const std::vector<double>& beats, double tempo) {
  const auto probe = static_cast<std::size_t>(kProbeSeconds / hopSeconds);
  if (curve.size() < 2 * probe) return true;
  const std::size_t first = curve.size() / 2 - probe / 2;
  const std::vector<float> part(curve.begin() + static_cast<std::ptrdiff_t>(first),
                                curve.begin() + static_cast<std::ptrdiff_t>(first + probe));
  const double from = static_cast<double>(first) * hopSeconds;
  const double to = from + static_cast<double>(probe) * hopSeconds;
  std::vector<double> retracked = TrackBeats(part, hopSeconds, tempo);
  for (double& b : retracked) b += from;
  std::vector<double> tracked;
  for (double b : beats) {
    if (b >= from && b <= to) tracked.push_back(b);
  }
  const auto& all = analysis.Band(OnsetType::All);
  const auto& low = analysis.Band(OnsetType::Low);
  return FitBeatsToOnsets(retracked, all, low).confidence > FitBeatsToOnsets(tracked, all, low).confidence;
}

// The song's beat grid, or none where the tracked beats do not follow the
// strong onsets clearly enough to build a level on.
BeatGrid MakeGrid(const std::vector<float>& curve, double hopSeconds, const SongAnalysis& analysis,
                  const MonoReader& mono) {
  auto track = [&](double preferredTempo) {
    return FitBeatsToOnsets(TrackBeats(curve, hopSeconds, preferredTempo), analysis.Band(OnsetType::All),
                            analysis.Band(OnsetType::Low));
  };
  FittedBeats fitted = track(0.0);
  // A tracker that misses the pulse of busy music often locks onto two beats
  // in three of it; held near 3/2 of its tempo it may find the real one (and
  // where it finds its own tempo again, often a better phase).
  if (fitted.confidence < kRetrackBelowConfidence) {
    const double tempo = TempoOfBeats(fitted.beats) * 1.5;
    if (tempo >= kSlowestRetrackTempo && tempo <= kFastestRetrackTempo &&
        RetrackingPromises(curve, hopSeconds, analysis, fitted.beats, tempo)) {
      FittedBeats other = track(tempo);
      if (other.confidence > fitted.confidence) fitted = std::move(other);
    }
  }
  // A refined grid is trusted as much as the pulse it came from: moved onto
  // the kicks or off the swung notes, fewer of the strong onsets sit on it.
  fitted.beats = RefineBeats(fitted.beats, analysis.Band(OnsetType::All), analysis.Band(OnsetType::Low));
  fitted.confidence = std::max(fitted.confidence, BeatConfidence(fitted.beats, analysis.Band(OnsetType::All)));
  BeatGrid grid;
  const double tempo = TempoOfBeats(fitted.beats);
  if (fitted.confidence < kFewestGridConfidence || tempo < kSlowestTempo || tempo > kFastestTempo) return grid;
  grid.tempo = tempo;
  grid.confidence = fitted.confidence;
  grid.beatsPerBar = BeatsPerBar(fitted.beats, analysis.Band(OnsetType::All), analysis.Band(OnsetType::Low));
  grid.downbeats = FindDownbeats([&mono](std::int64_t first, int count, float* out) { mono.Read(first, count, out); },
                                 analysis.sampleRate, fitted.beats, grid.beatsPerBar);
  grid.beats = std::move(fitted.beats);
  return grid;
}

}  // namespace

static SongAnalysis AnalyzeUnguarded(const AudioClip& clip, AnalysisControl* control) {
  SongAnalysis result;
  result.sampleRate = clip.sampleRate;
  result.channels = clip.channels;
  result.totalFrames = clip.TotalAnalysisFrames();
  if (clip.sampleRate <= 0 || clip.channels <= 0 || clip.FrameCount() == 0) return result;

  const int rate = clip.sampleRate;
  const int hop = ChooseHop(rate);
  const int hopsPerFrame = kSamplesPerAnalysisFrame / hop;
  const int window = ChooseWindow(rate, hop);
  const int half = window / 2;
  const FilterBank bank = MakeFilterBank(rate, window);
  const int filters = bank.Count();
  const MonoReader mono(clip);
  const std::int64_t hopCount = (mono.Frames() + hop - 1) / hop + 1;

  std::vector<float> hann(window);
  double windowSum = 0;
  for (int i = 0; i < window; ++i) {
    hann[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * M_PI * i / window));
    windowSum += hann[i];
  }
  const auto magnitudeScale = static_cast<float>(2.0 / windowSum);  // full-scale sine peak = 1

  FftPlan fft(window);
  // Mono samples [n*hop - half, n*hop + half) for the window centred on hop n.
  std::vector<float> ring(window, 0.f);
  std::int64_t next = 0;
  mono.Read(0, half, ring.data() + half);
  next = half;

  std::array<std::vector<float>, kOnsetBandCount> curves;
  std::array<std::vector<float>, kSpectralBands> bandPower;  // per hop
  for (auto& power : bandPower) power.assign(static_cast<std::size_t>(hopCount), 0.f);
  for (auto& curve : curves) curve.assign(static_cast<std::size_t>(hopCount), 0.f);
  for (auto& level : result.levels) level.assign(result.totalFrames, 0.f);
  std::vector<float> current(filters), previous(filters, 0.f);
  std::array<double, kOnsetBandCount> framePower{};

  for (std::int64_t n = 0; n < hopCount; ++n) {
    if (control && (n & 255) == 0) {
      if (control->cancel.load(std::memory_order_relaxed)) return result;
      control->progress.store(0.9f * static_cast<float>(n) / static_cast<float>(hopCount), std::memory_order_relaxed);
    }
    if (n > 0) {
      std::memmove(ring.data(), ring.data() + hop, sizeof(float) * (window - hop));
      mono.Read(next, hop, ring.data() + window - hop);
      next += hop;
    }
    {
      float* __restrict in = fft.Input();
      const float* __restrict samples = ring.data();
      const float* __restrict weights = hann.data();
      for (int i = 0; i < window; i += 16) {  // the window is a power of two >= 64
        for (int j = 0; j < 16; ++j) in[i + j] = samples[i + j] * weights[i + j];
      }
    }
    fft.Execute();
    const std::complex<float>* out = fft.Output();
    std::array<double, kSpectralBands> power{};
    for (int f = 0; f < filters; ++f) {
      float squares = 0.f;
      for (int k = bank.firstBin[f]; k < bank.firstBin[f + 1]; ++k) {
        squares += out[k].real() * out[k].real() + out[k].imag() * out[k].imag();
      }
      const float scaled = squares * magnitudeScale * magnitudeScale;
      power[bank.bandOfFilter[f]] += scaled;
      current[f] = std::log(1.f + kCompression * std::sqrt(scaled));
    }
    std::array<float, kSpectralBands> rise{};
    for (int f = 0; f < filters; ++f) {
      float reference = previous[f];
      if (f > 0) reference = std::max(reference, previous[f - 1]);
      if (f + 1 < filters) reference = std::max(reference, previous[f + 1]);
      const float d = current[f] - reference;
      if (d > 0) rise[bank.bandOfFilter[f]] += d;
    }
    std::swap(current, previous);
    for (int b = 0; b < kSpectralBands; ++b) {
      curves[b][n] = rise[b];
      bandPower[b][n] = static_cast<float>(power[b]);
    }
    curves[static_cast<int>(OnsetType::All)][n] = rise[0] + rise[1] + rise[2];

    for (int b = 0; b < kSpectralBands; ++b) framePower[b] += power[b];
    framePower[3] += power[0] + power[1] + power[2];
    const std::int64_t frame = n / hopsPerFrame;
    if ((n + 1) % hopsPerFrame == 0 || n + 1 == hopCount) {
      if (frame < result.totalFrames) {
        for (int b = 0; b < kOnsetBandCount; ++b) {
          result.levels[b][frame] = static_cast<float>(10.0 * std::log10(framePower[b] / hopsPerFrame + 1e-12));
        }
      }
      framePower = {};
    }
  }

  for (int b = 0; b < kOnsetBandCount; ++b) {
    if (control && control->cancel.load(std::memory_order_relaxed)) return result;
    std::vector<Candidate> candidates;
    for (int peak : PickPeaks(curves[b], rate, hop)) {
      if (b < kSpectralBands && !CarriesTheBand(bandPower, b, peak)) continue;
      // A sharp attack after a rest lifts the curve as soon as it enters the
      // window (up to half a window after its centre); an attack over
      // sounding notes peaks later, once it nears the centre or has passed it.
      const std::int64_t centre = static_cast<std::int64_t>(peak) * hop;
      const std::int64_t attack =
          LocateAttack(mono, b, rate, centre - half / 2, centre + half, std::max<std::int64_t>(0, centre));
      candidates.push_back({std::clamp<std::int64_t>(attack, 0, mono.Frames() - 1), curves[b][peak]});
    }
    result.onsets[b] = ToOnsets(std::move(candidates), rate, result.totalFrames);
  }
  // Only the All band's curve is needed from here on; the tracker's own work
  // fits in what the other bands held.
  for (int b = 0; b < kSpectralBands; ++b) {
    std::vector<float>().swap(curves[b]);
    std::vector<float>().swap(bandPower[b]);
  }
  if (control && control->cancel.load(std::memory_order_relaxed)) return result;
  result.grid = MakeGrid(curves[static_cast<int>(OnsetType::All)], static_cast<double>(hop) / rate,
                         result, mono);
  if (control) control->progress.store(1.f, std::memory_order_relaxed);
  return result;
}

SongAnalysis AnalyzeClip(const AudioClip& clip, AnalysisControl* control) {
  try {
    return AnalyzeUnguarded(clip, control);
  } catch (const std::bad_alloc&) {
    LogError("Not enough memory to analyse \"" + clip.name + "\"; it plays without onset nodes");
    SongAnalysis empty;
    empty.sampleRate = clip.sampleRate;
    empty.channels = clip.channels;
    empty.totalFrames = clip.TotalAnalysisFrames();
    return empty;
  }
}

}  // namespace vt
