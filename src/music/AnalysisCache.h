#pragma once
// The cache of song analyses and of the levels built from them, so the
// second play of a long song starts at once. One file per song content,
// analysis version and, for a level, its variant:
//   <cache dir>/AnalysisCache/<16 hex digits of the content hash>-v<N>.bin
//   <cache dir>/AnalysisCache/<content hash>-<16 hex digits of the variant>-v<N>.bin
// in the format of AnalysisCacheFormat.h. The content hash is XXH3 of the
// song file's bytes; a small record per file path (<XXH3 of the path>.id)
// keeps the file's size, modification time and content hash, so a file that
// has not changed is not read again to find its key.
// Files are written to a temporary name and renamed into place, so a reader
// never sees half a file; a file that fails validation is ignored (and
// replaced by the next store). Each use renews a file's time, and a store
// that takes the folder past its cap removes the least recently used files
// first. Any failure to read or write only costs a fresh analysis; it is
// logged, never thrown. Safe to use from worker threads: nothing is shared
// but the folder.
// Older versions keyed files by a hand-written hash of the file or of the
// decoded samples: such a file is found once, moved to its XXH3 key and used.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/SettingsFile.h"
#include "music/analysis/MusicAnalyzer.h"
#include "music/analysis/Onset.h"
#include "music/analysis/OnsetAnalyzer.h"
#include "platform/audio/AudioClip.h"

namespace vt {

// Raise whenever AnalyzeClip's results change, so older cached analyses are
// no longer used.
inline constexpr int kAnalysisVersion = 3;

class AnalysisCache {
 public:
  static constexpr const char* FOLDER = "AnalysisCache";
  static constexpr std::uintmax_t kDefaultCapBytes = std::uintmax_t{256} << 20;

  // CacheDir()/AnalysisCache, with the cap of the settings file (CapFromSettings).
  AnalysisCache();
  explicit AnalysisCache(std::filesystem::path dir, int analysisVersion = kAnalysisVersion,
                         std::uintmax_t capBytes = kDefaultCapBytes);

  // The setting analysis_cache_mb (megabytes of 2^20 bytes) when it is a
  // number in [1, 10^6], else the default with a warning: no value turns
  // the cap off.
  static std::uintmax_t CapFromSettings(const SettingsFile& settings);

  const std::filesystem::path& dir() const { return dir_; }
  std::uintmax_t capBytes() const { return capBytes_; }
  // `variant` 0 is the song's analysis itself; any other a result made from it.
  std::filesystem::path PathFor(std::uint64_t contentHash, std::uint64_t variant = 0) const;
  std::optional<SongAnalysis> Load(std::uint64_t contentHash, std::uint64_t variant = 0) const;
  bool Store(std::uint64_t contentHash, const SongAnalysis& analysis, std::uint64_t variant = 0) const;

  // The content hash of the file at `path`: its record's when the file's
  // size and modification time still match it, else read and recorded.
  // None when the file cannot be read.
  std::optional<std::uint64_t> KeyOfFile(const std::filesystem::path& path) const;
  // The key of a clip: of its source file when it has one that reads, else
  // of its samples.
  std::uint64_t KeyOfClip(const AudioClip& clip, const std::filesystem::path& path = {}) const;

  // The analysis under `contentHash` when it fits `clip` (sample rate,
  // channels, length), else one an older version stored under the old key
  // of the same file (`path`) or samples, moved to `contentHash`.
  std::optional<SongAnalysis> LoadFitting(const AudioClip& clip, const std::filesystem::path& path,
                                          std::uint64_t contentHash) const;

  // Removes the least recently used files until the folder is within the
  // cap; `keep` (the file just stored) stays whatever its size.
  void Evict(const std::filesystem::path& keep = {}) const;

  // Removes the temporary files of stores that never finished (a process
  // killed mid-write). A store writes its whole file at once, in far less
  // than TEMP_FILE_STALE_AFTER, so only files untouched that long go: a
  // temporary file another process is writing now stays. Returns how many went.
  int RemoveStaleTempFiles() const;
  static constexpr std::chrono::minutes TEMP_FILE_STALE_AFTER{10};

 private:
  std::optional<SongAnalysis> LoadFrom(const std::filesystem::path& file, std::uint64_t contentHash) const;
  std::optional<SongAnalysis> AdoptOlderKey(const AudioClip& clip, const std::filesystem::path& path,
                                            std::uint64_t contentHash) const;

  std::filesystem::path dir_;
  int version_;
  std::uintmax_t capBytes_;
};

using AnalyzeWithControl = std::function<SongAnalysis(const AudioClip&, AnalysisControl*)>;

// The clip's analysis from the cache, or made by `analyze` (AnalyzeClip when
// empty) and stored. The key is that of the file at `path` when one is
// given, else of the clip's source file, else of its samples (KeyOfClip). A
// cancelled analysis is returned but not stored; a cached one that does not
// fit the clip (sample rate, channels, length) is not used.
SongAnalysis CachedAnalyze(const AudioClip& clip, const std::filesystem::path& path = {},
                           const AnalysisCache& cache = AnalysisCache(), const AnalyzeWithControl& analyze = {},
                           AnalysisControl* control = nullptr);

// For MusicAnalyzer / MusicAnalysisComponent: CachedAnalyze keyed as above,
// following the analyzer's control (a cancelled analysis stops early and is
// not stored).
MusicAnalyzer::CancellableAnalyzeFunction CachedAnalyzeFunction(AnalysisCache cache = AnalysisCache(),
                                                                AnalyzeWithControl analyze = {});

// A result made from the clip's analysis by `derive` (a play's level), cached
// beside the analysis under `variant` (non-zero; it must change whenever the
// result would), so a warm play reads it at once. The analysis itself comes
// from CachedAnalyze with `analyze`. Cancelled work is passed on, not stored.
using DeriveAnalysis = std::function<SongAnalysis(const SongAnalysis&)>;
MusicAnalyzer::CancellableAnalyzeFunction CachedDerivedAnalyzeFunction(AnalysisCache cache, std::uint64_t variant,
                                                                       DeriveAnalysis derive,
                                                                       AnalyzeWithControl analyze = {});

}  // namespace vt
