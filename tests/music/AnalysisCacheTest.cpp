// The analysis cache: a second analysis of the same song comes from the
// cache, changed content misses it, and damaged or foreign cache files are
// ignored and replaced.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "music/analysis/MusicAnalyzer.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "music/AnalysisCache.h"
#include "music/AnalysisCacheFormat.h"
#include "music/ContentHash.h"
#include "music/LegacyContentHash.h"
#include "core/SettingsFile.h"
#include "platform/audio/AudioOutput.h"
#include "SongFiles.h"

namespace vt {
namespace {

using testing::SongFiles;

// Clicks every quarter second over a quiet tone: a song with onsets.
AudioClipPtr ClickClip(int seconds = 3, float tone = 220.f) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "clicks";
  clip->sampleRate = 44100;
  clip->channels = 2;
  const int frames = seconds * 44100;
  clip->samples.resize(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    float v = 0.05f * std::sin(6.2831853f * tone * i / 44100);
    if (i % 11025 < 200) v += 0.8f * std::sin(6.2831853f * 3000.f * i / 44100);
    clip->samples[2 * i] = clip->samples[2 * i + 1] = v;
  }
  return clip;
}

bool SameAnalysis(const SongAnalysis& a, const SongAnalysis& b) {
  if (a.sampleRate != b.sampleRate || a.channels != b.channels || a.totalFrames != b.totalFrames) return false;
  for (int band = 0; band < kOnsetBandCount; ++band) {
    if (a.onsets[band].size() != b.onsets[band].size() || a.levels[band] != b.levels[band]) return false;
    for (std::size_t i = 0; i < a.onsets[band].size(); ++i) {
      const Onset &x = a.onsets[band][i], &y = b.onsets[band][i];
      if (x.index != y.index || x.strength != y.strength || x.rank != y.rank || x.time != y.time ||
          x.lane != y.lane)
        return false;
    }
  }
  return a.grid.tempo == b.grid.tempo && a.grid.beats == b.grid.beats && a.grid.downbeats == b.grid.downbeats &&
         a.grid.beatsPerBar == b.grid.beatsPerBar && a.grid.confidence == b.grid.confidence;
}

// Bytes with a correct closing checksum, whatever they hold.
std::string Rehashed(std::string body) {
  const std::uint64_t sum = HashBytes(body.data(), body.size());
  body.append(reinterpret_cast<const char*>(&sum), sizeof sum);
  return body;
}

// The bytes an older version of the game wrote: format 2, no lanes, closed
// by the hand-written hash.
std::string OlderFormatBytes(const SongAnalysis& a, std::uint64_t contentHash, int analysisVersion) {
  std::string out("VTAN");
  auto put = [&out](auto value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); };
  put(std::uint32_t{2});
  put(static_cast<std::uint32_t>(analysisVersion));
  put(contentHash);
  put(std::int32_t{a.sampleRate});
  put(std::int32_t{a.channels});
  put(std::int32_t{a.totalFrames});
  for (const auto& band : a.onsets) {
    put(static_cast<std::uint32_t>(band.size()));
    for (const Onset& o : band) {
      put(std::int32_t{o.index});
      put(o.strength);
      put(std::int32_t{o.rank});
      put(o.time);
    }
  }
  for (const auto& band : a.levels) {
    put(static_cast<std::uint32_t>(band.size()));
    for (float level : band) put(level);
  }
  put(a.grid.tempo);
  put(a.grid.confidence);
  put(std::int32_t{a.grid.beatsPerBar});
  put(static_cast<std::uint32_t>(a.grid.beats.size()));
  for (double beat : a.grid.beats) put(beat);
  put(static_cast<std::uint32_t>(a.grid.downbeats.size()));
  for (int downbeat : a.grid.downbeats) put(std::int32_t{downbeat});
  put(LegacyHashBytes(out.data(), out.size()));
  return out;
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AnalysisCacheTest : public ::testing::Test {
 protected:
  // The real analyzer, counted.
  AnalyzeWithControl Counted() {
    return [this](const AudioClip& clip, AnalysisControl* control) {
      ++analyses;
      return AnalyzeClip(clip, control);
    };
  }
  SongFiles files;
  AnalysisCache cache{files.dir() / "AnalysisCache"};
  int analyses = 0;
};

TEST_F(AnalysisCacheTest, SecondAnalysisOfTheSameSongComesFromTheCache) {
  const AudioClipPtr clip = ClickClip();
  const SongAnalysis first = CachedAnalyze(*clip, {}, cache, Counted());
  ASSERT_EQ(analyses, 1);
  ASSERT_FALSE(first.Band(OnsetType::All).empty());
  EXPECT_TRUE(std::filesystem::exists(cache.PathFor(HashClip(*clip))));
  EXPECT_EQ(cache.PathFor(0x0123456789abcdefULL).filename().string(),
            "0123456789abcdef-v" + std::to_string(kAnalysisVersion) + ".bin");

  // A fresh decode of the same song is an equal clip, not the same object.
  const AudioClipPtr again = std::make_shared<AudioClip>(*clip);
  const SongAnalysis second = CachedAnalyze(*again, {}, cache, Counted());
  EXPECT_EQ(analyses, 1);
  EXPECT_TRUE(SameAnalysis(first, second));

  // The component's analyze function shares the cache.
  const SongAnalysis third = CachedAnalyzeFunction(cache, Counted())(*again, nullptr);
  EXPECT_EQ(analyses, 1);
  EXPECT_TRUE(SameAnalysis(first, third));
}

TEST_F(AnalysisCacheTest, TheMusicAnalyzerLoadsASecondPlayFromTheCache) {
  auto output = AudioOutput::OpenNull(44100, 512, 2);
  ASSERT_NE(output, nullptr);
  const AudioClipPtr clip = ClickClip();
  std::vector<int> allOnsets;
  for (int play = 0; play < 2; ++play) {
    MusicAnalyzer analyzer(*output, CachedAnalyzeFunction(cache, Counted()));
    analyzer.SetAudioClip(std::make_shared<AudioClip>(*clip));
    for (int i = 0; i < 5000 && !analyzer.isLoaded(); ++i) {
      analyzer.Tick(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(analyzer.isLoaded());
    std::vector<int> onsets;
    for (const Onset& o : analyzer.analysis()->Band(OnsetType::All)) onsets.push_back(o.index);
    if (play == 0) allOnsets = onsets;
    EXPECT_EQ(onsets, allOnsets);
  }
  EXPECT_EQ(analyses, 1);
  EXPECT_FALSE(allOnsets.empty());
}

TEST_F(AnalysisCacheTest, ChangedContentOrAnalysisVersionMisses) {
  const AudioClipPtr clip = ClickClip();
  CachedAnalyze(*clip, {}, cache, Counted());
  auto changed = std::make_shared<AudioClip>(*clip);
  changed->samples[12345] += 0.001f;
  CachedAnalyze(*changed, {}, cache, Counted());
  EXPECT_EQ(analyses, 2);
  EXPECT_NE(HashClip(*clip), HashClip(*changed));

  const AnalysisCache nextVersion(cache.dir(), kAnalysisVersion + 1);
  CachedAnalyze(*clip, {}, nextVersion, Counted());
  EXPECT_EQ(analyses, 3);
  CachedAnalyze(*clip, {}, cache, Counted());
  EXPECT_EQ(analyses, 3);
}

TEST_F(AnalysisCacheTest, FilesAreKeyedByTheirBytesWhenThePathIsGiven) {
  const std::string path = files.Wav("song.wav", 44100 * 2);
  std::string error;
  AudioClipPtr clip = LoadAudioClip(path, &error);
  ASSERT_TRUE(clip) << error;
  CachedAnalyze(*clip, path, cache, Counted());
  CachedAnalyze(*clip, path, cache, Counted());
  EXPECT_EQ(analyses, 1);
  EXPECT_TRUE(std::filesystem::exists(cache.PathFor(*HashFile(path))));

  // Same sound, one more byte at the end of the file: other content.
  std::ofstream(path, std::ios::binary | std::ios::app) << 'x';
  CachedAnalyze(*clip, path, cache, Counted());
  EXPECT_EQ(analyses, 2);
}

TEST_F(AnalysisCacheTest, DamagedCacheFileIsIgnoredAndReplaced) {
  const AudioClipPtr clip = ClickClip();
  const SongAnalysis fresh = CachedAnalyze(*clip, {}, cache, Counted());
  const auto file = cache.PathFor(HashClip(*clip));
  const std::string good = Slurp(file);

  const auto flipped = [&] {
    std::string bytes = good;
    bytes[bytes.size() / 2] ^= 0x40;
    return bytes;
  };
  const std::string damaged[] = {
      "", good.substr(0, good.size() / 2), flipped(), good + "extra", std::string(good.size(), '\0'),
  };
  for (const std::string& bytes : damaged) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const int before = analyses;
    const SongAnalysis got = CachedAnalyze(*clip, {}, cache, Counted());
    EXPECT_EQ(analyses, before + 1) << bytes.size();
    EXPECT_TRUE(SameAnalysis(got, fresh));
    EXPECT_EQ(Slurp(file), good);  // stored afresh
  }
  // A file far larger than any song's analysis is not even read.
  std::filesystem::resize_file(file, std::uintmax_t{65} << 20);
  CachedAnalyze(*clip, {}, cache, Counted());
  EXPECT_EQ(Slurp(file), good);
  // A cache file that is valid but for another clip is not used either.
  const AudioClipPtr other = ClickClip(2);
  std::filesystem::copy_file(cache.PathFor(HashClip(*clip)), cache.PathFor(HashClip(*other)));
  CachedAnalyze(*other, {}, cache, Counted());
  EXPECT_EQ(analyses, 1 + 5 + 1 + 1);
}

TEST_F(AnalysisCacheTest, FormatRefusesWhatItDidNotWrite) {
  const AudioClipPtr clip = ClickClip();
  SongAnalysis analysis = AnalyzeClip(*clip);
  ASSERT_FALSE(analysis.Band(OnsetType::All).empty());
  // A grid of three bars of 240 bpm, as a longer song would carry.
  for (int beat = 0; beat < 12; ++beat) analysis.grid.beats.push_back(0.1 + 0.25 * beat);
  analysis.grid.downbeats = {0, 4, 8};
  analysis.grid.tempo = 240.0;
  analysis.grid.confidence = 0.8f;
  for (std::size_t i = 0; i < analysis.onsets[3].size(); ++i) analysis.onsets[3][i].lane = static_cast<int>(i % 7);
  const std::uint64_t hash = 42;
  const std::string bytes = WriteAnalysisBytes(analysis, hash, 3);
  std::string whyNot;
  const auto read = ReadAnalysisBytes(bytes, hash, 3, &whyNot);
  ASSERT_TRUE(read) << whyNot;
  EXPECT_TRUE(SameAnalysis(*read, analysis));
  // What older versions wrote still reads, without lanes.
  const auto older = ReadAnalysisBytes(OlderFormatBytes(analysis, hash, 3), hash, 3, &whyNot);
  ASSERT_TRUE(older) << whyNot;
  SongAnalysis withoutLanes = analysis;
  for (Onset& o : withoutLanes.onsets[3]) o.lane = -1;
  EXPECT_TRUE(SameAnalysis(*older, withoutLanes));

  struct Case {
    std::string bytes;
    std::uint64_t hash;
    int version;
  };
  // An onset past the song's end, with a correct checksum: written, but not ours to trust.
  SongAnalysis outside = analysis;
  outside.onsets[0].push_back({analysis.totalFrames + 5, 1.f, 1});
  SongAnalysis unordered = analysis;
  unordered.onsets[3] = {{10, 1.f, 1}, {5, 1.f, 1}};
  SongAnalysis nanLevel = analysis;
  nanLevel.levels[1] = {NAN};
  auto changed = [&](auto change) {
    SongAnalysis copy = analysis;
    change(copy);
    return WriteAnalysisBytes(copy, hash, 3);
  };
  const Case refused[] = {
      {changed([](SongAnalysis& a) { a.onsets[3][0].time = NAN; }), hash, 3},
      {changed([](SongAnalysis& a) { a.onsets[3].back().time = a.onsets[3][0].time - 0.5; }), hash, 3},
      {changed([](SongAnalysis& a) { a.onsets[3].back().time = 3600.0; }), hash, 3},
      {changed([](SongAnalysis& a) { std::swap(a.grid.beats[2], a.grid.beats[3]); }), hash, 3},
      {changed([](SongAnalysis& a) { a.grid.beats[0] = -0.5; }), hash, 3},
      {changed([](SongAnalysis& a) { a.grid.beats.back() = INFINITY; }), hash, 3},
      {changed([](SongAnalysis& a) { a.grid.downbeats = {0, 12}; }), hash, 3},
      {changed([](SongAnalysis& a) { a.grid.downbeats = {4, 4}; }), hash, 3},
      {changed([](SongAnalysis& a) { a.grid.downbeats = {-1}; }), hash, 3},
      {changed([](SongAnalysis& a) { a.grid.tempo = NAN; }), hash, 3},
      {changed([](SongAnalysis& a) { a.grid.confidence = 1.5f; }), hash, 3},
      {changed([](SongAnalysis& a) { a.grid.beatsPerBar = 0; }), hash, 3},
      {changed([](SongAnalysis& a) { a.onsets[3][0].lane = -2; }), hash, 3},
      {changed([](SongAnalysis& a) { a.onsets[3][0].lane = 64; }), hash, 3},
      // Cut inside the grid (the last downbeat, then the grid's figures) under a fresh checksum.
      {Rehashed(bytes.substr(0, bytes.size() - 8 - 4)), hash, 3},
      {Rehashed(bytes.substr(0, bytes.size() - 8 - 4 * 4 - 12 * 8 - 4 - 10)), hash, 3},
      {bytes, hash + 1, 3},
      {bytes, hash, 4},
      {bytes.substr(0, 20), hash, 3},
      {"XXXX" + bytes.substr(4), hash, 3},
      {WriteAnalysisBytes(outside, hash, 3), hash, 3},
      {WriteAnalysisBytes(unordered, hash, 3), hash, 3},
      {WriteAnalysisBytes(nanLevel, hash, 3), hash, 3},
      // The older format closed by the new hash, or the new one by the old: damaged.
      {[&] {
         std::string b = OlderFormatBytes(analysis, hash, 3);
         return Rehashed(b.substr(0, b.size() - 8));
       }(),
       hash, 3},
      {[&] {
         std::string b = bytes.substr(0, bytes.size() - 8);
         const std::uint64_t sum = LegacyHashBytes(b.data(), b.size());
         return b.append(reinterpret_cast<const char*>(&sum), sizeof sum);
       }(),
       hash, 3},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(&c - refused);
    std::string why;
    EXPECT_FALSE(ReadAnalysisBytes(c.bytes, c.hash, c.version, &why));
    EXPECT_FALSE(why.empty());
  }
}

TEST_F(AnalysisCacheTest, CancelledAnalysisIsNotStored) {
  const AudioClipPtr clip = ClickClip();
  AnalysisControl control;
  control.cancel = true;
  CachedAnalyze(*clip, {}, cache, Counted(), &control);
  EXPECT_FALSE(std::filesystem::exists(cache.PathFor(HashClip(*clip))));
}

// A process killed while it stored an analysis leaves its temporary file;
// the next start removes those left long ago, never one being written now.
TEST_F(AnalysisCacheTest, OnlyTemporaryFilesLeftLongAgoAreRemoved) {
  namespace fs = std::filesystem;
  const AudioClipPtr clip = ClickClip();
  CachedAnalyze(*clip, {}, cache, Counted());
  const fs::path stored = cache.PathFor(HashClip(*clip));
  const auto now = fs::file_time_type::clock::now();
  struct Case {
    const char* name;
    std::chrono::minutes age;
    bool stays;
  };
  const Case cases[] = {
      {"0123456789abcdef-v2.bin.tmp-00aa11bb22cc33dd", std::chrono::hours(3), false},
      {"0123456789abcdef-v1.bin.tmp-44ee", std::chrono::minutes(11), false},
      {"fedcba9876543210-v2.bin.tmp-55ff", std::chrono::minutes(1), true},  // another process writes it now
      {"notes.tmp-1", std::chrono::hours(3), true},                          // not one of ours
      {"0123456789abcdef-v2.bin", std::chrono::hours(3), true},              // a finished analysis
  };
  for (const Case& c : cases) {
    std::ofstream(cache.dir() / c.name) << "half";
    fs::last_write_time(cache.dir() / c.name, now - c.age);
  }
  fs::last_write_time(stored, now - std::chrono::hours(5));

  EXPECT_EQ(cache.RemoveStaleTempFiles(), 2);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(cache.dir() / c.name), c.stays) << c.name;
  EXPECT_TRUE(fs::exists(stored));
  EXPECT_EQ(AnalysisCache(files.dir() / "absent").RemoveStaleTempFiles(), 0);
}

TEST(ContentHashTest, DigestDoesNotDependOnHowTheBytesArrive) {
  std::string bytes(1000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  const std::uint64_t whole = HashBytes(bytes.data(), bytes.size());
  for (std::size_t step : {1u, 3u, 7u, 31u, 32u, 33u, 100u, 999u}) {
    ContentHasher hasher;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
      hasher.Update(bytes.data() + at, std::min(step, bytes.size() - at));
    }
    EXPECT_EQ(hasher.Digest(), whole) << step;
  }
  // Every length and a one-bit change give other digests.
  EXPECT_NE(HashBytes(bytes.data(), 999), whole);
  EXPECT_NE(HashBytes(bytes.data(), 0), HashBytes("", 1));
  bytes[500] ^= 1;
  EXPECT_NE(HashBytes(bytes.data(), bytes.size()), whole);
  // XXH3's own published digests.
  EXPECT_EQ(HashBytes("", 0), 0x2D06800538D394C2ULL);
}

TEST_F(AnalysisCacheTest, AnalysesStoredUnderAnOlderKeyAreFoundOnceAndMovedToTheirNewKey) {
  const std::string path = files.Wav("older.wav", 44100 * 2);
  std::string error;
  const AudioClipPtr decoded = LoadAudioClip(path, &error);
  ASSERT_TRUE(decoded) << error;
  const SongAnalysis analysis = AnalyzeClip(*decoded);
  // Older versions keyed the in-game play by the decoded samples and the
  // commands by the file's bytes, both with the hand-written hash.
  const std::uint64_t bySamples = LegacyHashClip(*decoded);
  const std::uint64_t byFile = *LegacyHashFile(path);
  for (const std::uint64_t older : {bySamples, byFile}) {
    SCOPED_TRACE(older == bySamples ? "samples" : "file");
    std::filesystem::remove_all(cache.dir());
    std::filesystem::create_directories(cache.dir());
    std::ofstream(cache.PathFor(older), std::ios::binary) << OlderFormatBytes(analysis, older, kAnalysisVersion);
    const SongAnalysis got = CachedAnalyze(*decoded, {}, cache, Counted());
    EXPECT_EQ(analyses, 0);
    EXPECT_TRUE(SameAnalysis(got, analysis));
    const std::uint64_t key = *HashFile(path);
    EXPECT_TRUE(std::filesystem::exists(cache.PathFor(key)));
    EXPECT_FALSE(std::filesystem::exists(cache.PathFor(older)));
    CachedAnalyze(*decoded, {}, cache, Counted());
    EXPECT_EQ(analyses, 0);
  }
}

TEST_F(AnalysisCacheTest, AFileWhoseSizeAndTimeAreUnchangedIsNotReadAgainForItsKey) {
  const std::filesystem::path path = files.Wav("song.wav", 44100);
  const auto first = cache.KeyOfFile(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, *HashFile(path));
  const auto stamp = std::filesystem::last_write_time(path);
  // Other bytes of the same size under the same time: the record answers.
  {
    std::fstream edit(path, std::ios::in | std::ios::out | std::ios::binary);
    edit.seekp(-1, std::ios::end);
    edit.put('\x55');
  }
  std::filesystem::last_write_time(path, stamp);
  EXPECT_EQ(cache.KeyOfFile(path), first);
  // A new time, or a new size, makes it read the bytes again.
  std::filesystem::last_write_time(path, stamp + std::chrono::seconds(2));
  const auto touched = cache.KeyOfFile(path);
  EXPECT_NE(touched, first);
  EXPECT_EQ(touched, HashFile(path));
  std::ofstream(path, std::ios::binary | std::ios::app) << 'x';
  std::filesystem::last_write_time(path, stamp + std::chrono::seconds(2));
  EXPECT_EQ(cache.KeyOfFile(path), HashFile(path));
  // A damaged record is read past, and a missing file has no key.
  for (const auto& entry : std::filesystem::directory_iterator(cache.dir()))
    if (entry.path().extension() == ".id") std::ofstream(entry.path(), std::ios::trunc) << "12 zz";
  EXPECT_EQ(cache.KeyOfFile(path), HashFile(path));
  EXPECT_FALSE(cache.KeyOfFile(files.dir() / "gone.wav"));
}

TEST_F(AnalysisCacheTest, PastItsCapTheCacheDropsTheLeastRecentlyUsedFilesFirst) {
  const AudioClipPtr clip = ClickClip();
  const SongAnalysis analysis = AnalyzeClip(*clip);
  const std::uintmax_t fileBytes = WriteAnalysisBytes(analysis, 1, kAnalysisVersion).size();
  const AnalysisCache small(cache.dir(), kAnalysisVersion, 3 * fileBytes);
  const auto now = std::filesystem::file_time_type::clock::now();
  for (std::uint64_t key = 1; key <= 3; ++key) {
    ASSERT_TRUE(small.Store(key, analysis));
    std::filesystem::last_write_time(small.PathFor(key), now - std::chrono::hours(10 - key));
  }
  // The oldest, used again, is now the newest.
  ASSERT_TRUE(small.Load(1));
  ASSERT_TRUE(small.Store(4, analysis));
  EXPECT_TRUE(std::filesystem::exists(small.PathFor(1)));
  EXPECT_FALSE(std::filesystem::exists(small.PathFor(2)));
  EXPECT_TRUE(std::filesystem::exists(small.PathFor(3)));
  EXPECT_TRUE(std::filesystem::exists(small.PathFor(4)));
  // A file larger than the whole cap is still kept, alone.
  const AnalysisCache tiny(cache.dir(), kAnalysisVersion, 1);
  ASSERT_TRUE(tiny.Store(5, analysis));
  EXPECT_TRUE(std::filesystem::exists(tiny.PathFor(5)));
  for (std::uint64_t key = 1; key <= 4; ++key) EXPECT_FALSE(std::filesystem::exists(tiny.PathFor(key))) << key;
}

TEST(AnalysisCacheCapTest, ABadSettingNeverTurnsTheCapOff) {
  constexpr std::uintmax_t kMb = 1u << 20;
  const struct {
    const char* line;
    std::uintmax_t cap;
  } cases[] = {
      {"", AnalysisCache::kDefaultCapBytes},          {"analysis_cache_mb=64", 64 * kMb},
      {"analysis_cache_mb=1.5", 3 * kMb / 2},          {"analysis_cache_mb=0", AnalysisCache::kDefaultCapBytes},
      {"analysis_cache_mb=-5", AnalysisCache::kDefaultCapBytes},
      {"analysis_cache_mb=lots", AnalysisCache::kDefaultCapBytes},
      {"analysis_cache_mb=nan", AnalysisCache::kDefaultCapBytes},
      {"analysis_cache_mb=inf", AnalysisCache::kDefaultCapBytes},
      {"analysis_cache_mb=1e30", AnalysisCache::kDefaultCapBytes},
  };
  EXPECT_EQ(AnalysisCache::kDefaultCapBytes, 256 * kMb);
  for (const auto& c : cases) EXPECT_EQ(AnalysisCache::CapFromSettings(SettingsFile::Parse(c.line)), c.cap) << c.line;
}

TEST_F(AnalysisCacheTest, AResultMadeFromTheAnalysisIsCachedBesideItByVariant) {
  const std::string path = files.Wav("level.wav", 44100 * 3);
  std::string error;
  const AudioClipPtr clip = LoadAudioClip(path, &error);
  ASSERT_TRUE(clip) << error;
  int derived = 0;
  const auto derive = [&derived](const SongAnalysis& analysis) {
    ++derived;
    SongAnalysis result = analysis;
    for (Onset& o : result.onsets[3]) o.lane = 2;
    return result;
  };
  const auto level = CachedDerivedAnalyzeFunction(cache, 7, derive, Counted());
  const SongAnalysis first = level(*clip, nullptr);
  const SongAnalysis second = level(*std::make_shared<AudioClip>(*clip), nullptr);
  EXPECT_EQ(analyses, 1);
  EXPECT_EQ(derived, 1);
  EXPECT_TRUE(SameAnalysis(first, second));
  const std::uint64_t key = *HashFile(path);
  EXPECT_TRUE(std::filesystem::exists(cache.PathFor(key)));
  EXPECT_TRUE(std::filesystem::exists(cache.PathFor(key, 7)));
  // Another variant builds from the cached analysis; a cancelled one stores nothing.
  CachedDerivedAnalyzeFunction(cache, 8, derive, Counted())(*clip, nullptr);
  EXPECT_EQ(analyses, 1);
  EXPECT_EQ(derived, 2);
  AnalysisControl control;
  control.cancel = true;
  std::filesystem::remove(cache.PathFor(key));
  CachedDerivedAnalyzeFunction(cache, 9, derive, Counted())(*clip, &control);
  EXPECT_FALSE(std::filesystem::exists(cache.PathFor(key, 9)));
}

}  // namespace
}  // namespace vt
