#include "music/AnalysisCache.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>

#include "music/AnalysisCacheFormat.h"
#include "music/ContentHash.h"
#include "platform/DataDir.h"
#include "platform/Log.h"

namespace vt {
namespace {

constexpr std::uintmax_t kMaxCacheFileBytes = 64u << 20;
// What the name of a temporary file holds: its cache file's name, then ".tmp-" and random digits.
constexpr const char* kTempMark = ".bin.tmp-";

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Unique within the process and across processes sharing the folder.
std::string TempSuffix() {
  static std::atomic<std::uint64_t> serial{0};
  const auto thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
  return ".tmp-" + Hex(thread ^ (serial.fetch_add(1) * 0x9E3779B97F4A7C15ULL)) +
         Hex(reinterpret_cast<std::uintptr_t>(&serial));
}

bool FitsClip(const SongAnalysis& analysis, const AudioClip& clip) {
  return analysis.sampleRate == clip.sampleRate && analysis.channels == clip.channels &&
         analysis.totalFrames == clip.TotalAnalysisFrames();
}

}  // namespace

AnalysisCache::AnalysisCache() : AnalysisCache(CacheDir() / FOLDER) {}

AnalysisCache::AnalysisCache(std::filesystem::path dir, int analysisVersion)
    : dir_(std::move(dir)), version_(analysisVersion) {}

std::filesystem::path AnalysisCache::PathFor(std::uint64_t contentHash) const {
  return dir_ / (Hex(contentHash) + "-v" + std::to_string(version_) + ".bin");
}

std::optional<SongAnalysis> AnalysisCache::Load(std::uint64_t contentHash) const {
  const auto path = PathFor(contentHash);
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  // Far more than the longest song the game plays needs: not ours.
  if (size > kMaxCacheFileBytes) {
    LogWarning("Cached analysis " + path.string() + " ignored: too large");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    LogWarning("Cannot read the cached analysis " + path.string());
    return std::nullopt;
  }
  std::string why;
  auto analysis = ReadAnalysisBytes(bytes, contentHash, version_, &why);
  if (!analysis) LogWarning("Cached analysis " + path.string() + " ignored: " + why);
  return analysis;
}

bool AnalysisCache::Store(std::uint64_t contentHash, const SongAnalysis& analysis) const {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  const auto path = PathFor(contentHash);
  auto temp = path;
  temp += TempSuffix();
  const std::string bytes = WriteAnalysisBytes(analysis, contentHash, version_);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      LogWarning("Cannot write the analysis cache file " + temp.string());
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    LogWarning("Cannot put the analysis cache file in place at " + path.string() + ": " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

int AnalysisCache::RemoveStaleTempFiles() const {
  int removed = 0;
  std::error_code ec;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
    const std::string name = entry.path().filename().string();
    std::error_code fileEc;
    if (name.find(kTempMark) == std::string::npos || !entry.is_regular_file(fileEc)) continue;
    const auto written = entry.last_write_time(fileEc);
    if (fileEc || now - written < TEMP_FILE_STALE_AFTER) continue;
    if (std::filesystem::remove(entry.path(), fileEc)) {
      ++removed;
      LogInfo("Removed the unfinished analysis cache file " + entry.path().string());
    } else if (fileEc) {
      LogWarning("Cannot remove the unfinished analysis cache file " + entry.path().string() + ": " +
                 fileEc.message());
    }
  }
  return removed;
}

SongAnalysis CachedAnalyze(const AudioClip& clip, const std::filesystem::path& path, const AnalysisCache& cache,
                           const AnalyzeWithControl& analyze, AnalysisControl* control) {
  std::optional<std::uint64_t> key;
  if (!path.empty()) key = HashFile(path);
  if (!key) key = HashClip(clip);
  if (auto cached = cache.Load(*key)) {
    if (FitsClip(*cached, clip)) {
      if (control) control->progress.store(1.f);
      return std::move(*cached);
    }
    LogWarning("Cached analysis " + cache.PathFor(*key).string() + " does not fit " + clip.name + "; ignored");
  }
  SongAnalysis analysis = analyze ? analyze(clip, control) : AnalyzeClip(clip, control);
  if (control && control->cancel.load()) return analysis;
  cache.Store(*key, analysis);
  return analysis;
}

MusicAnalyzer::CancellableAnalyzeFunction CachedAnalyzeFunction(AnalysisCache cache, AnalyzeWithControl analyze) {
  return [cache = std::move(cache), analyze = std::move(analyze)](const AudioClip& clip, AnalysisControl* control) {
    return CachedAnalyze(clip, {}, cache, analyze, control);
  };
}

}  // namespace vt
