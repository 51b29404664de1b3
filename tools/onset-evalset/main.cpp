// onset-evalset OUTDIR: writes an evaluation set of synthetic songs with known
// onset times, for measuring the onset analysis (bench/onset_accuracy).
// Each case is CASE.wav or CASE.mp3 plus CASE.onsets (one onset time in seconds
// a line); OUTDIR/cases.txt lists "CASE AUDIOFILE" a line. The songs mix drum
// hits (kick, snare, hi-hat) and tonal notes over sustained pads, at several
// tempi and at 22.05, 44.1 and 48 kHz, some with a quiet passage 30 dB down.
// Deterministic: the same set every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioWriter.h"

namespace {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Uniform() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  double Range(double a, double b) { return a + (b - a) * Uniform(); }
  bool Chance(double p) { return Uniform() < p; }

 private:
  std::uint64_t state_;
};

// Every sound fades to silence over its last 30 %: a cut-off tail would click,
// which is an onset of its own.
double Tail(double x, double seconds) { return std::min(1.0, (seconds - x) / (0.3 * seconds)); }

struct Song {
  int rate;
  std::vector<float> left, right;
  std::vector<double> onsets;

  void Add(std::int64_t i, float v, float pan) {
    if (i < 0 || i >= static_cast<std::int64_t>(left.size())) return;
    left[i] += v * (1 - pan);
    right[i] += v * (1 + pan);
  }
};

void Kick(Song& s, double t, float gain) {
  const auto start = static_cast<std::int64_t>(t * s.rate);
  double phase = 0;
  for (int i = 0; i < s.rate * 0.4; ++i) {
    const double x = static_cast<double>(i) / s.rate;
    const double hz = 50 + 100 * std::exp(-x * 30);
    phase += 2 * M_PI * hz / s.rate;
    s.Add(start + i, static_cast<float>(gain * std::sin(phase) * std::exp(-x * 9) * Tail(x, 0.4)), 0.f);
  }
}

void Noise(Song& s, Random& r, double t, float gain, double decay, double seconds, bool bright, float pan) {
  const auto start = static_cast<std::int64_t>(t * s.rate);
  double last = 0;
  for (int i = 0; i < s.rate * seconds; ++i) {
    const double x = static_cast<double>(i) / s.rate;
    const double white = r.Range(-1, 1);
    const double v = bright ? white - last : white;  // a first difference tilts it to the top
    last = white;
    s.Add(start + i, static_cast<float>(gain * v * std::exp(-x * decay) * Tail(x, seconds)), pan);
  }
}

void Snare(Song& s, Random& r, double t, float gain) {
  Noise(s, r, t, gain * 0.6f, 18, 0.25, false, 0.1f);
  const auto start = static_cast<std::int64_t>(t * s.rate);
  for (int i = 0; i < s.rate * 0.15; ++i) {
    const double x = static_cast<double>(i) / s.rate;
    s.Add(start + i, static_cast<float>(gain * 0.5 * std::sin(2 * M_PI * 190 * x) * std::exp(-x * 25) * Tail(x, 0.15)),
          0.1f);
  }
}

// A harmonic note with a short attack, held then released.
void Note(Song& s, double t, double hz, double seconds, float gain, float pan) {
  const auto start = static_cast<std::int64_t>(t * s.rate);
  const double attack = 0.006, release = 0.08;
  for (int i = 0; i < s.rate * (seconds + release); ++i) {
    const double x = static_cast<double>(i) / s.rate;
    double env = x < attack ? x / attack : std::exp(-(x - attack) * 1.5);
    if (x > seconds) env *= std::max(0.0, 1 - (x - seconds) / release);
    double v = 0;
    for (int h = 1; h <= 6; ++h) {
      if (hz * h < s.rate * 0.45) v += std::sin(2 * M_PI * hz * h * x) / h;
    }
    s.Add(start + i, static_cast<float>(gain * env * v * 0.5), pan);
  }
}

// Sustained chords that swell in slowly (no onset of their own) and cross-fade.
void Pad(Song& s, double seconds) {
  static const double kChords[][3] = {{220.0, 277.18, 329.63}, {196.0, 246.94, 293.66}, {174.61, 220.0, 261.63}};
  const double chordSeconds = 4.0;
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(seconds * s.rate); ++i) {
    const double x = static_cast<double>(i) / s.rate;
    const int c = static_cast<int>(x / chordSeconds);
    const double within = x - c * chordSeconds;
    const double fadeIn = std::min(1.0, x / 1.5);
    double v = 0;
    for (int k = 0; k < 2; ++k) {  // this chord and the previous one, cross-faded over 1 s
      const int chord = c - k;
      if (chord < 0) continue;
      const double w = k == 0 ? std::min(1.0, within / 1.0) : std::max(0.0, 1 - within / 1.0);
      for (double hz : kChords[chord % 3]) v += w * std::sin(2 * M_PI * hz * x + chord);
    }
    s.Add(i, static_cast<float>(0.06 * fadeIn * v * (1 + 0.1 * std::sin(2 * M_PI * 0.3 * x))), -0.2f);
  }
}

struct Case {
  std::string name;
  int rate;
  double bpm;
  int style;  // 0 drums, 1 drums + notes over pads, 2 notes over pads
  bool quietPassage;
  vt::AudioFileFormat format;
  int seed;
};

void Render(const Case& c, const std::filesystem::path& dir, std::ofstream& list, double seconds = 24) {
  Song s{c.rate, std::vector<float>(static_cast<std::size_t>(seconds * c.rate)),
         std::vector<float>(static_cast<std::size_t>(seconds * c.rate)), {}};
  Random r(static_cast<std::uint64_t>(c.seed));
  if (c.style != 0) Pad(s, seconds);
  static const double kScale[] = {261.63, 293.66, 329.63, 392.0, 440.0, 523.25, 587.33, 659.25, 784.0, 880.0};
  const double step = 60.0 / c.bpm / 4;  // sixteenth notes
  for (int k = 0; k * step < seconds - 1.0; ++k) {
    const double t = 0.5 + k * step + r.Range(-0.008, 0.008);
    const int inBar = k % 16;
    bool any = false;
    if (c.style != 2) {
      if (inBar == 0 || inBar == 8 || (inBar % 2 == 0 && r.Chance(0.15))) Kick(s, t, 0.8f), any = true;
      if (inBar == 4 || inBar == 12) Snare(s, r, t, 0.5f), any = true;
      if (inBar % 2 == 0 && r.Chance(0.7)) Noise(s, r, t, 0.25f, 60, 0.08, true, 0.3f), any = true;
    }
    if (c.style != 0 && inBar % 2 == 0 && r.Chance(c.style == 2 ? 0.6 : 0.3)) {
      const double hz = kScale[static_cast<int>(r.Range(0, 10))];
      Note(s, t, hz, step * 2 * (1 + static_cast<int>(r.Range(0, 3))) * 0.9, 0.3f, 0.f), any = true;
    }
    if (any) s.onsets.push_back(t);
  }
  if (c.quietPassage) {  // bars 3 and 4 sink 30 dB
    const double from = 0.5 + 32 * step, to = from + 32 * step;
    for (std::size_t i = 0; i < s.left.size(); ++i) {
      const double x = static_cast<double>(i) / c.rate;
      if (x >= from && x < to) s.left[i] *= 0.0316f, s.right[i] *= 0.0316f;
    }
  }
  float peak = 0;
  for (std::size_t i = 0; i < s.left.size(); ++i) peak = std::max({peak, std::abs(s.left[i]), std::abs(s.right[i])});
  vt::AudioClip clip;
  clip.sampleRate = c.rate;
  clip.channels = 2;
  clip.samples.resize(s.left.size() * 2);
  for (std::size_t i = 0; i < s.left.size(); ++i) {
    clip.samples[2 * i] = s.left[i] * 0.9f / peak;
    clip.samples[2 * i + 1] = s.right[i] * 0.9f / peak;
  }
  const std::string audio = c.name + (c.format == vt::AudioFileFormat::Mp3 ? ".mp3" : ".wav");
  std::string error;
  if (!vt::WriteAudioFile(clip, dir / audio, c.format, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return;
  }
  std::ofstream truth(dir / (c.name + ".onsets"));
  char line[32];
  for (double t : s.onsets) {
    std::snprintf(line, sizeof line, "%.6f\n", t);
    truth << line;
  }
  list << c.name << ' ' << audio << '\n';
  std::printf("%s: %zu onsets\n", audio.c_str(), s.onsets.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--song") {  // one long song for timing: --song SECONDS OUTDIR
    const std::filesystem::path dir = argv[3];
    std::filesystem::create_directories(dir);
    std::ofstream list(dir / "cases.txt");
    Render(Case{"song", 44100, 124, 1, true, vt::AudioFileFormat::Mp3, 99}, dir, list, std::atof(argv[2]));
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: onset-evalset OUTDIR | onset-evalset --song SECONDS OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  std::ofstream list(dir / "cases.txt");
  static const int kRates[] = {22050, 44100, 48000};
  static const double kTempi[] = {80, 100, 128, 160, 174, 120};
  int index = 0;
  for (int style = 0; style < 3; ++style) {
    for (int k = 0; k < 6; ++k, ++index) {
      const int rate = kRates[index % 3];
      const auto format = (index / 3) % 2 ? vt::AudioFileFormat::Mp3 : vt::AudioFileFormat::Wav16;
      const Case c{"case" + std::to_string(index) + "_s" + std::to_string(style) + "_" + std::to_string(rate) + "_" +
                       std::to_string(static_cast<int>(kTempi[k])),
                   rate, kTempi[k], style, k % 2 == 1, format, index + 1};
      Render(c, dir, list);
    }
  }
  return 0;
}
