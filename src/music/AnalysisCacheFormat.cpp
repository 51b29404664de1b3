#include "music/AnalysisCacheFormat.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "music/ContentHash.h"
#include "music/LegacyContentHash.h"
#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

constexpr char kMagic[4] = {'V', 'T', 'A', 'N'};
// 3: each onset's planned lane; the closing hash is XXH3. Files of format 2
// (no lanes, the older hand-written hash) are still read.
constexpr std::uint32_t kFormatVersion = 3;
constexpr std::uint32_t kLegacyFormatVersion = 2;
constexpr int kMostBeatsPerBar = 32;
constexpr int kMostLanes = 64;

template <typename T>
void Put(std::string& out, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  out.append(raw, sizeof(T));
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  template <typename T>
  bool Get(T& value) {
    if (bytes_.size() - at_ < sizeof(T)) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  std::size_t Remaining() const { return bytes_.size() - at_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

std::optional<SongAnalysis> Refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::string WriteAnalysisBytes(const SongAnalysis& analysis, std::uint64_t contentHash, int analysisVersion) {
  std::string out(kMagic, sizeof kMagic);
  Put(out, kFormatVersion);
  Put(out, static_cast<std::uint32_t>(analysisVersion));
  Put(out, contentHash);
  Put(out, static_cast<std::int32_t>(analysis.sampleRate));
  Put(out, static_cast<std::int32_t>(analysis.channels));
  Put(out, static_cast<std::int32_t>(analysis.totalFrames));
  for (const auto& band : analysis.onsets) {
    Put(out, static_cast<std::uint32_t>(band.size()));
    for (const Onset& o : band) {
      Put(out, static_cast<std::int32_t>(o.index));
      Put(out, o.strength);
      Put(out, static_cast<std::int32_t>(o.rank));
      Put(out, o.time);
      Put(out, static_cast<std::int32_t>(o.lane));
    }
  }
  for (const auto& band : analysis.levels) {
    Put(out, static_cast<std::uint32_t>(band.size()));
    for (float level : band) Put(out, level);
  }
  const BeatGrid& grid = analysis.grid;
  Put(out, grid.tempo);
  Put(out, grid.confidence);
  Put(out, static_cast<std::int32_t>(grid.beatsPerBar));
  Put(out, static_cast<std::uint32_t>(grid.beats.size()));
  for (double beat : grid.beats) Put(out, beat);
  Put(out, static_cast<std::uint32_t>(grid.downbeats.size()));
  for (int downbeat : grid.downbeats) Put(out, static_cast<std::int32_t>(downbeat));
  Put(out, HashBytes(out.data(), out.size()));
  return out;
}

std::optional<SongAnalysis> ReadAnalysisBytes(std::string_view bytes, std::uint64_t contentHash,
                                              int analysisVersion, std::string* why) {
  constexpr std::size_t kTrailer = sizeof(std::uint64_t);
  if (bytes.size() < sizeof kMagic + kTrailer) return Refuse(why, "too short");
  const std::string_view body = bytes.substr(0, bytes.size() - kTrailer);
  std::uint64_t stored = 0;
  std::memcpy(&stored, bytes.data() + body.size(), kTrailer);
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return Refuse(why, "not an analysis cache file");

  Reader in(body.substr(sizeof kMagic));
  std::uint32_t format = 0, version = 0;
  std::uint64_t hash = 0;
  std::int32_t sampleRate = 0, channels = 0, totalFrames = 0;
  if (!in.Get(format)) return Refuse(why, "header cut short");
  if (format != kFormatVersion && format != kLegacyFormatVersion) return Refuse(why, "other format version");
  const bool hasLanes = format == kFormatVersion;
  const std::uint64_t checksum =
      hasLanes ? HashBytes(body.data(), body.size()) : LegacyHashBytes(body.data(), body.size());
  if (stored != checksum) return Refuse(why, "damaged (checksum differs)");
  if (!in.Get(version) || !in.Get(hash) || !in.Get(sampleRate) || !in.Get(channels) || !in.Get(totalFrames)) {
    return Refuse(why, "header cut short");
  }
  if (version != static_cast<std::uint32_t>(analysisVersion)) return Refuse(why, "other analysis version");
  if (hash != contentHash) return Refuse(why, "made for other content");
  if (sampleRate <= 0 || channels <= 0 || totalFrames < 0) return Refuse(why, "bad clip figures");

  // A little past the last frame: a beat may fall just after the song's last sample.
  const double songSeconds = static_cast<double>(totalFrames) * kSamplesPerAnalysisFrame / sampleRate + 1.0;
  SongAnalysis analysis;
  analysis.sampleRate = sampleRate;
  analysis.channels = channels;
  analysis.totalFrames = totalFrames;
  const std::size_t kOnsetBytes = (hasLanes ? 4 : 3) * sizeof(std::int32_t) + sizeof(double);
  for (auto& band : analysis.onsets) {
    std::uint32_t count = 0;
    if (!in.Get(count) || count > in.Remaining() / kOnsetBytes) return Refuse(why, "onset count too large");
    band.resize(count);
    int previous = -1;
    double previousTime = 0.0;
    for (Onset& o : band) {
      std::int32_t index = 0, rank = 0, lane = -1;
      float strength = 0;
      double time = 0;
      in.Get(index);
      in.Get(strength);
      in.Get(rank);
      in.Get(time);
      if (hasLanes) in.Get(lane);
      if (index < previous || index >= totalFrames || !std::isfinite(strength) || rank < 1) {
        return Refuse(why, "onset out of place");
      }
      if (lane < -1 || lane >= kMostLanes) return Refuse(why, "onset lane out of place");
      if (!std::isfinite(time) || time < previousTime || time > songSeconds) return Refuse(why, "onset time out of place");
      previous = index;
      previousTime = time;
      o = Onset{index, strength, rank, time, lane};
    }
  }
  for (auto& band : analysis.levels) {
    std::uint32_t count = 0;
    if (!in.Get(count) || count > in.Remaining() / sizeof(float)) return Refuse(why, "level count too large");
    band.resize(count);
    for (float& level : band) {
      in.Get(level);
      if (std::isnan(level)) return Refuse(why, "level not a number");
    }
  }
  BeatGrid& grid = analysis.grid;
  std::int32_t beatsPerBar = 0;
  std::uint32_t beatCount = 0;
  if (!in.Get(grid.tempo) || !in.Get(grid.confidence) || !in.Get(beatsPerBar) || !in.Get(beatCount)) {
    return Refuse(why, "beat grid cut short");
  }
  if (!std::isfinite(grid.tempo) || grid.tempo < 0 || !(grid.confidence >= 0.f && grid.confidence <= 1.f) ||
      beatsPerBar < 1 || beatsPerBar > kMostBeatsPerBar) {
    return Refuse(why, "bad beat grid figures");
  }
  grid.beatsPerBar = beatsPerBar;
  if (beatCount > in.Remaining() / sizeof(double)) return Refuse(why, "beat count too large");
  grid.beats.resize(beatCount);
  for (double& beat : grid.beats) {
    const double previous = &beat == grid.beats.data() ? 0.0 : *(&beat - 1);
    in.Get(beat);
    if (!std::isfinite(beat) || beat < previous || beat > songSeconds) return Refuse(why, "beat out of place");
  }
  std::uint32_t downbeatCount = 0;
  if (!in.Get(downbeatCount) || downbeatCount > in.Remaining() / sizeof(std::int32_t)) {
    return Refuse(why, "downbeat count too large");
  }
  grid.downbeats.resize(downbeatCount);
  int previousDownbeat = -1;
  for (int& downbeat : grid.downbeats) {
    std::int32_t index = 0;
    in.Get(index);
    if (index <= previousDownbeat || index >= static_cast<std::int32_t>(beatCount)) {
      return Refuse(why, "downbeat out of place");
    }
    downbeat = previousDownbeat = index;
  }
  if (in.Remaining() != 0) return Refuse(why, "trailing bytes");
  return analysis;
}

}  // namespace vt
