#pragma once
// The cache of song analyses, so the second play of a long song starts at
// once: one file per song content and analysis version,
//   <cache dir>/AnalysisCache/<16 hex digits of the content hash>-v<N>.bin
// in the format of AnalysisCacheFormat.h. Files are written to a temporary
// name and renamed into place, so a reader never sees half a file; a file
// that fails validation is ignored (and replaced by the next store). Any
// failure to read or write only costs a fresh analysis; it is logged, never
// thrown. Safe to use from worker threads: nothing is shared but the folder.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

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

  // CacheDir()/AnalysisCache unless given.
  AnalysisCache();
  explicit AnalysisCache(std::filesystem::path dir, int analysisVersion = kAnalysisVersion);

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path PathFor(std::uint64_t contentHash) const;
  std::optional<SongAnalysis> Load(std::uint64_t contentHash) const;
  bool Store(std::uint64_t contentHash, const SongAnalysis& analysis) const;
  // Removes the temporary files of stores that never finished (a process
  // killed mid-write). A store writes its whole file at once, in far less
  // than TEMP_FILE_STALE_AFTER, so only files untouched that long go: a
  // temporary file another process is writing now stays. Returns how many went.
  int RemoveStaleTempFiles() const;
  static constexpr std::chrono::minutes TEMP_FILE_STALE_AFTER{10};

 private:
  std::filesystem::path dir_;
  int version_;
};

using AnalyzeWithControl = std::function<SongAnalysis(const AudioClip&, AnalysisControl*)>;

// The clip's analysis from the cache, or made by `analyze` (AnalyzeClip when
// empty) and stored. The key is the hash of the file at `path` when one is
// given and readable, else of the clip's samples. A cancelled analysis is
// returned but not stored; a cached one that does not fit the clip (sample
// rate, channels, length) is not used.
SongAnalysis CachedAnalyze(const AudioClip& clip, const std::filesystem::path& path = {},
                           const AnalysisCache& cache = AnalysisCache(), const AnalyzeWithControl& analyze = {},
                           AnalysisControl* control = nullptr);

// For MusicAnalyzer / MusicAnalysisComponent: CachedAnalyze keyed by the
// clip's samples, following the analyzer's control (a cancelled analysis
// stops early and is not stored).
MusicAnalyzer::CancellableAnalyzeFunction CachedAnalyzeFunction(AnalysisCache cache = AnalysisCache(),
                                                                AnalyzeWithControl analyze = {});

}  // namespace vt
