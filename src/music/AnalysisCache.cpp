#include "music/AnalysisCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "music/AnalysisCacheFormat.h"
#include "music/ContentHash.h"
#include "music/LegacyContentHash.h"
#include "platform/DataDir.h"
#include "platform/Log.h"

namespace vt {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t kMaxCacheFileBytes = 64u << 20;
constexpr const char* kAnalysisCacheMb = SettingsKey::ANALYSIS_CACHE_MB;
// What the name of a temporary file holds: its cache file's name (an
// analysis or a file record), then ".tmp-" and random digits.
constexpr const char* kTempMarks[] = {".bin.tmp-", ".id.tmp-"};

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

// Writes `bytes` to a temporary file beside `path` and renames it into place.
bool WriteInPlace(const fs::path& dir, const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  auto temp = path;
  temp += TempSuffix();
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      LogWarning("Cannot write the analysis cache file " + temp.string());
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    LogWarning("Cannot put the analysis cache file in place at " + path.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// A use renews the file's time: eviction goes by it.
void MarkUsed(const fs::path& path) {
  std::error_code ec;
  fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
}

std::int64_t MtimeTicks(const fs::path& path, std::error_code& ec) {
  return static_cast<std::int64_t>(fs::last_write_time(path, ec).time_since_epoch().count());
}

}  // namespace

AnalysisCache::AnalysisCache()
    : AnalysisCache(CacheDir() / FOLDER, kAnalysisVersion, CapFromSettings(SettingsFile::LoadFromDataDir())) {}

AnalysisCache::AnalysisCache(fs::path dir, int analysisVersion, std::uintmax_t capBytes)
    : dir_(std::move(dir)), version_(analysisVersion), capBytes_(capBytes) {}

std::uintmax_t AnalysisCache::CapFromSettings(const SettingsFile& settings) {
  constexpr double kDefaultMb = static_cast<double>(kDefaultCapBytes >> 20);
  if (!settings.Get(kAnalysisCacheMb)) return kDefaultCapBytes;
  const double mb = settings.GetDouble(kAnalysisCacheMb, kDefaultMb);
  if (std::isfinite(mb) && mb >= 1.0 && mb <= 1e6) return static_cast<std::uintmax_t>(std::llround(mb * (1 << 20)));
  LogWarning(std::string("setting ") + kAnalysisCacheMb + "=" + settings.GetString(kAnalysisCacheMb, "") +
             " is out of range; using " + std::to_string(static_cast<int>(kDefaultMb)));
  return kDefaultCapBytes;
}

fs::path AnalysisCache::PathFor(std::uint64_t contentHash, std::uint64_t variant) const {
  const std::string middle = variant == 0 ? "" : "-" + Hex(variant);
  return dir_ / (Hex(contentHash) + middle + "-v" + std::to_string(version_) + ".bin");
}

std::optional<SongAnalysis> AnalysisCache::LoadFrom(const fs::path& path, std::uint64_t contentHash) const {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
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

std::optional<SongAnalysis> AnalysisCache::Load(std::uint64_t contentHash, std::uint64_t variant) const {
  const fs::path path = PathFor(contentHash, variant);
  auto analysis = LoadFrom(path, contentHash);
  if (analysis) MarkUsed(path);
  return analysis;
}

bool AnalysisCache::Store(std::uint64_t contentHash, const SongAnalysis& analysis, std::uint64_t variant) const {
  const fs::path path = PathFor(contentHash, variant);
  if (!WriteInPlace(dir_, path, WriteAnalysisBytes(analysis, contentHash, version_))) return false;
  Evict(path);
  return true;
}

std::optional<std::uint64_t> AnalysisCache::KeyOfFile(const fs::path& path) const {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  const std::string name = (ec ? path : absolute).lexically_normal().string();
  const auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  const std::int64_t mtime = MtimeTicks(path, ec);
  if (ec) return std::nullopt;
  const fs::path record = dir_ / (Hex(HashBytes(name.data(), name.size())) + ".id");
  {
    // "<size> <mtime ticks> <content hash hex> <path>": the path guards
    // against two paths whose hashes meet.
    std::ifstream in(record);
    std::uintmax_t recordedSize = 0;
    std::int64_t recordedMtime = 0;
    std::string hashHex, recordedName;
    if (in >> recordedSize >> recordedMtime >> hashHex && in.get() == ' ' && std::getline(in, recordedName) &&
        recordedSize == size && recordedMtime == mtime && recordedName == name && hashHex.size() == 16) {
      char* end = nullptr;
      const std::uint64_t hash = std::strtoull(hashHex.c_str(), &end, 16);
      if (end == hashHex.c_str() + 16) {
        MarkUsed(record);
        return hash;
      }
    }
  }
  const auto hash = HashFile(path);
  if (!hash) return std::nullopt;
  std::ostringstream line;
  line << size << ' ' << mtime << ' ' << Hex(*hash) << ' ' << name << '\n';
  WriteInPlace(dir_, record, line.str());
  return hash;
}

std::uint64_t AnalysisCache::KeyOfClip(const AudioClip& clip, const fs::path& path) const {
  const fs::path& file = path.empty() ? clip.source : path;
  if (!file.empty())
    if (auto key = KeyOfFile(file)) return *key;
  return HashClip(clip);
}

std::optional<SongAnalysis> AnalysisCache::AdoptOlderKey(const AudioClip& clip, const fs::path& path,
                                                         std::uint64_t contentHash) const {
  std::vector<std::uint64_t> olderKeys;
  const fs::path& file = path.empty() ? clip.source : path;
  if (!file.empty())
    if (auto key = LegacyHashFile(file)) olderKeys.push_back(*key);
  if (!clip.samples.empty()) olderKeys.push_back(LegacyHashClip(clip));
  for (std::uint64_t older : olderKeys) {
    const fs::path olderPath = PathFor(older);
    std::error_code ec;
    if (older == contentHash || !fs::exists(olderPath, ec)) continue;
    auto analysis = LoadFrom(olderPath, older);
    if (!analysis || !FitsClip(*analysis, clip)) continue;
    // Written under the new key before the old file goes, so a failed write loses nothing.
    if (Store(contentHash, *analysis)) fs::remove(olderPath, ec);
    return analysis;
  }
  return std::nullopt;
}

std::optional<SongAnalysis> AnalysisCache::LoadFitting(const AudioClip& clip, const fs::path& path,
                                                       std::uint64_t contentHash) const {
  if (auto cached = Load(contentHash)) {
    if (FitsClip(*cached, clip)) return cached;
    LogWarning("Cached analysis " + PathFor(contentHash).string() + " does not fit " + clip.name + "; ignored");
    return std::nullopt;
  }
  return AdoptOlderKey(clip, path, contentHash);
}

void AnalysisCache::Evict(const fs::path& keep) const {
  struct Entry {
    fs::path path;
    fs::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    const std::string extension = path.extension().string();
    if (extension != ".bin" && extension != ".id") continue;
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) continue;
    const auto bytes = it->file_size(entryError);
    const auto used = it->last_write_time(entryError);
    if (entryError) continue;
    total += bytes;
    entries.push_back({path, used, bytes});
  }
  if (total <= capBytes_) return;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& entry : entries) {
    if (total <= capBytes_) break;
    if (entry.path == keep) continue;
    std::error_code removeError;
    if (fs::remove(entry.path, removeError)) total -= entry.bytes;
  }
}

int AnalysisCache::RemoveStaleTempFiles() const {
  int removed = 0;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::directory_iterator(dir_, ec)) {
    const std::string name = entry.path().filename().string();
    std::error_code fileEc;
    const bool temporary = std::any_of(std::begin(kTempMarks), std::end(kTempMarks), [&name](const char* mark) {
      return name.find(mark) != std::string::npos;
    });
    if (!temporary || !entry.is_regular_file(fileEc)) continue;
    const auto written = entry.last_write_time(fileEc);
    if (fileEc || now - written < TEMP_FILE_STALE_AFTER) continue;
    if (fs::remove(entry.path(), fileEc)) {
      ++removed;
      LogInfo("Removed the unfinished analysis cache file " + entry.path().string());
    } else if (fileEc) {
      LogWarning("Cannot remove the unfinished analysis cache file " + entry.path().string() + ": " +
                 fileEc.message());
    }
  }
  return removed;
}

SongAnalysis CachedAnalyze(const AudioClip& clip, const fs::path& path, const AnalysisCache& cache,
                           const AnalyzeWithControl& analyze, AnalysisControl* control) {
  const std::uint64_t key = cache.KeyOfClip(clip, path);
  if (auto cached = cache.LoadFitting(clip, path, key)) {
    if (control) control->progress.store(1.f);
    return std::move(*cached);
  }
  SongAnalysis analysis = analyze ? analyze(clip, control) : AnalyzeClip(clip, control);
  if (control && control->cancel.load()) return analysis;
  cache.Store(key, analysis);
  return analysis;
}

MusicAnalyzer::CancellableAnalyzeFunction CachedAnalyzeFunction(AnalysisCache cache, AnalyzeWithControl analyze) {
  return [cache = std::move(cache), analyze = std::move(analyze)](const AudioClip& clip, AnalysisControl* control) {
    return CachedAnalyze(clip, {}, cache, analyze, control);
  };
}

MusicAnalyzer::CancellableAnalyzeFunction CachedDerivedAnalyzeFunction(AnalysisCache cache, std::uint64_t variant,
                                                                       DeriveAnalysis derive,
                                                                       AnalyzeWithControl analyze) {
  // Variant 0 is the analysis's own file.
  if (variant == 0) variant = 1;
  return [cache = std::move(cache), variant, derive = std::move(derive), analyze = std::move(analyze)](
             const AudioClip& clip, AnalysisControl* control) {
    const std::uint64_t key = cache.KeyOfClip(clip);
    if (auto cached = cache.Load(key, variant); cached && FitsClip(*cached, clip)) {
      if (control) control->progress.store(1.f);
      return std::move(*cached);
    }
    SongAnalysis analysis = CachedAnalyze(clip, {}, cache, analyze, control);
    if (control && control->cancel.load()) return analysis;
    SongAnalysis derived = derive(analysis);
    cache.Store(key, derived, variant);
    return derived;
  };
}

}  // namespace vt
