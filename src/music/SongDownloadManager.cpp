#include "music/SongDownloadManager.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "core/GameEventManager.h"
#include "core/SongCollection.h"
#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "data/Catalogue.h"
#include "data/SongItemInfo.h"
#include "music/SongDecoding.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Sha256.h"
#include "platform/audio/AudioProbe.h"
#include "platform/engine/GameObject.h"

namespace vt {

SongDownloadManager::SongDownloadManager(DownloadSettings settings)
    : settings_(std::move(settings)), taskDownloading(std::make_unique<Downloader>()) {}

SongDownloadManager::~SongDownloadManager() {
  taskDownloading.reset();
  instance.Release(*this);
}

std::function<AudioClipPtr()> SongDownloadManager::CurrSongSource() {
  return []() -> AudioClipPtr {
    SongDownloadManager* manager =
        RequireInstance<SongDownloadManager>("a catalogue play needs the song download manager");
    return manager ? manager->GetCurrSong() : nullptr;
  };
}

void SongDownloadManager::Awake() { instance.ClaimPersistent(*this); }

void SongDownloadManager::Start() {
  if (instance != this || listening_) return;
  RemoveStalePartialFiles();
  GameEventManager::DownloadFinishEvent.AddListener(this, &SongDownloadManager::OnDownloadFinish);
  listening_ = true;
}

void SongDownloadManager::OnDestroy() {
  if (listening_) GameEventManager::DownloadFinishEvent.RemoveListener(this, &SongDownloadManager::OnDownloadFinish);
  listening_ = false;
  if (taskDownloading) taskDownloading->Cancel();
  instance.Release(*this);
}

std::string SongDownloadManager::GetLocalFolder() { return (CacheDir() / CACHE_FOLDER).string() + "/"; }

std::filesystem::path SongDownloadManager::CachePath(const std::string& fileName) {
  return CacheDir() / CACHE_FOLDER / fileName;
}

bool SongDownloadManager::IsSafeFileName(const std::string& fileName) {
  if (fileName.empty() || fileName == "." || fileName == "..") return false;
  for (char c : fileName) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

std::string SongDownloadManager::ObjectUrl(const std::string& bucketUrl, const std::string& folder,
                                           const std::string& fileName) {
  std::string root = bucketUrl;
  while (!root.empty() && root.back() == '/') root.pop_back();
  std::string url = root;
  if (!folder.empty()) url += "/" + UrlEscape(folder);
  return url + "/" + UrlEscape(fileName);
}

void SongDownloadManager::RemoveStalePartialFiles() {
  std::error_code ec;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& entry : std::filesystem::directory_iterator(CacheDir() / CACHE_FOLDER, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() < 6 || name.front() != '.' || !name.ends_with(".part")) continue;
    std::error_code fileEc;
    const auto written = entry.last_write_time(fileEc);
    if (fileEc || now - written < PARTIAL_FILE_STALE_AFTER) continue;
    std::filesystem::remove(entry.path(), fileEc);
    if (fileEc) {
      LogWarning("Cannot remove the unfinished download " + entry.path().string() + ": " + fileEc.message());
    } else {
      LogInfo("Removed the unfinished download " + entry.path().string());
    }
  }
}

bool SongDownloadManager::CachedSongPlays(const std::string& fileName, std::string* problem) const {
  std::error_code ec;
  return IsSafeFileName(fileName) && std::filesystem::is_regular_file(CachePath(fileName), ec) &&
         CheckAudioFile(CachePath(fileName), problem);
}

bool SongDownloadManager::CheckSongDownload(const std::string& fileName) const {
  // A cached file that does not open as audio (damaged, replaced) is offered for download again.
  return IsSafeFileName(fileName) && AudioFileOpens(CachePath(fileName));
}

void SongDownloadManager::Alert(const std::string& message) {
  if (alert) {
    alert(message);
  } else {
    LogWarning("Alert: " + message);
  }
}

void SongDownloadManager::FailSoon(const std::string& why) {
  LogError(why);
  isDownloadFail = true;
}

bool SongDownloadManager::DownloadSong(const std::string& folder, const std::string& fileName, int id,
                                       ProgressFn progress, ExpectedSongFile expected) {
  if (isDownloading) {
    LogWarning("Download of song " + std::to_string(id) + " refused: song " + std::to_string(idDownloading) +
               " is downloading");
    Alert(StringDictionary::Get("VT_UI_OTHER_DOWNLOAD"));
    return false;
  }
  idDownloading = id;
  isDownloadSuccess = false;
  isDownloadFail = false;
  connectFailed_ = false;
  progress_ = std::move(progress);
  progressShown_ = progressSerial_.load();
  isDownloading = true;

  if (!IsSafeFileName(fileName) || folder == "..") {
    FailSoon("Song " + std::to_string(id) + ": file name \"" + fileName + "\" in folder \"" + folder +
             "\" would leave the song cache; not downloaded");
    return true;
  }
  if (settings_.offline) {
    LogInfo("Song " + std::to_string(id) + " not downloaded: no network");
    return true;  // the next Update reports the failure
  }
  if (!DownloadSettings::IsSupportedBucket(settings_.bucketUrl)) {
    FailSoon("Song bucket \"" + settings_.bucketUrl + "\" is not an http://, https:// or file:// address");
    return true;
  }
  std::error_code ec;
  std::filesystem::create_directories(CacheDir() / CACHE_FOLDER, ec);
  if (ec) {
    FailSoon("Cannot create the song cache " + GetLocalFolder() + ": " + ec.message());
    return true;
  }

  const std::int64_t expectedBytes = expected.bytes;
  auto verify = [expected = std::move(expected)](const std::filesystem::path& file, std::string& problem) {
    std::error_code sizeEc;
    const auto bytes = std::filesystem::file_size(file, sizeEc);
    if (expected.bytes > 0 && sizeEc) {
      problem = "what arrived cannot be read: " + sizeEc.message();
      return false;
    }
    if (expected.bytes > 0 && static_cast<std::int64_t>(bytes) != expected.bytes) {
      problem = "what arrived is " + std::to_string(bytes) + " bytes; the catalogue says the song is " +
                std::to_string(expected.bytes);
      return false;
    }
    if (!expected.sha256.empty() && Sha256OfFile(file) != expected.sha256) {
      problem = "what arrived is not the catalogue's song file (its SHA-256 differs)";
      return false;
    }
    if (CheckAudioFile(file, &problem)) return true;
    problem = "what arrived is not a song the game can play: " + problem;
    return false;
  };
  if (LinkInstalledBucketSong(folder, fileName, verify)) {
    LogInfo("Song " + std::to_string(id) + " plays in place from the game's own bucket");
    isDownloadSuccess = true;
    return true;
  }

  const std::uint64_t generation = ++generation_;
  DownloadRequest request;
  request.url = ObjectUrl(settings_.bucketUrl, folder, fileName);
  request.destination = CachePath(fileName);
  request.stallTimeoutSeconds = settings_.timeoutSeconds;
  request.maxBytes = expectedBytes > 0 ? std::min(settings_.maxBytes, expectedBytes) : settings_.maxBytes;
  request.minBytesPerSecond = settings_.minBytesPerSecond;
  request.verify = std::move(verify);
  LogInfo("Downloading song " + std::to_string(id) + " from " + request.url);
  taskDownloading->Start(
      std::move(request),
      [this, generation](const DownloadProgress& p) {
        if (generation_ != generation) return;
        progressBytes_ = p.bytes;
        progressTotal_ = p.total;
        ++progressSerial_;
      },
      [this, generation](const DownloadResult& result) {
        if (generation_ != generation) return;
        if (result.outcome == DownloadOutcome::Succeeded) {
          isDownloadSuccess = true;
          return;
        }
        LogError("Song download failed: " + result.error);
        if (result.outcome == DownloadOutcome::CouldNotConnect) connectFailed_ = true;
        isDownloadFail = true;
      });
  return true;
}

bool SongDownloadManager::LinkInstalledBucketSong(
    const std::string& folder, const std::string& fileName,
    const std::function<bool(const std::filesystem::path&, std::string&)>& verify) const {
  std::string bucket = settings_.bucketUrl, own = DownloadSettings::DefaultBucketUrl();
  while (bucket.size() > 1 && bucket.back() == '/') bucket.pop_back();
  while (own.size() > 1 && own.back() == '/') own.pop_back();
  if (bucket != own) return false;
  const std::filesystem::path song = LocalBucketDir() / folder / fileName;
  std::error_code ec;
  // A link to a file the player may change would let a write to the cache
  // reach the game's own copy: those (a bucket in a build folder) are copied.
  if (!std::filesystem::is_regular_file(song, ec) || !IsReadOnlyForUs(song)) return false;
  std::string problem;
  if (!verify(song, problem)) {
    LogWarning("The game's own bucket holds a broken " + song.string() + " (" + problem + "); downloading it");
    return false;
  }
  // A link made aside and renamed into place: the cache never holds a half-made one.
  const std::filesystem::path link = PartialFileFor(CachePath(fileName));
  std::filesystem::remove(link, ec);
  std::filesystem::create_symlink(std::filesystem::absolute(song, ec), link, ec);
  if (!ec) std::filesystem::rename(link, CachePath(fileName), ec);
  if (ec) {
    std::error_code cleanup;
    std::filesystem::remove(link, cleanup);
    LogWarning("Cannot link " + song.string() + " into the song cache (" + ec.message() + "); copying it");
    return false;
  }
  return true;
}

void SongDownloadManager::DeliverProgress() {
  const std::uint64_t serial = progressSerial_;
  if (serial == progressShown_) return;
  progressShown_ = serial;
  if (progress_) progress_({progressBytes_.load(), progressTotal_.load()});
}

void SongDownloadManager::Update() {
  if (!isDownloading) return;
  DeliverProgress();
  // Flags are cleared before the event is raised, so an outcome handler may
  // start the next download at once.
  if (isDownloadSuccess) {
    isDownloadSuccess = false;
    isDownloading = false;
    GameEventManager::DownloadFinishEvent.Invoke(true);
    return;
  }
  if (!IsNetworkReachable()) {
    isDownloadFail = false;
    isDownloading = false;
    GameEventManager::DownloadFinishEvent.Invoke(false);
    return;
  }
  if (isDownloadFail) {
    isDownloadFail = false;
    isDownloading = false;
    GameEventManager::DownloadFinishEvent.Invoke(false);
  }
}

void SongDownloadManager::OnDownloadFinish(bool isSuccess) {
  // Whatever the transfer still does, it no longer reports.
  ++generation_;
  progress_ = nullptr;
  if (isSuccess) {
    // The first download of a song collects it (once, even if its file is
    // later deleted and downloaded again).
    CollectCatalogueSong(idDownloading);
    GameEventManager::OnDownloadSuccess.Invoke(idDownloading);
    return;
  }
  taskDownloading->Cancel();
  GameEventManager::OnDownloadFail.Invoke(idDownloading);
}

void SongDownloadManager::LoadNormalLocalSongCR(const std::string& fileName) {
  if (isLoadSong) {
    LogInfo("A song is loading; load of " + fileName + " ignored");
    return;
  }
  if (!CheckSongDownload(fileName)) {
    LogError("Song file " + fileName + " is not in the song cache " + GetLocalFolder());
    return;
  }
  StartCoroutine(LoadClipTask(CachePath(fileName), true));
}

void SongDownloadManager::LoadSongClip(const SongItemInfo& song) {
  if (!song.HasBuiltInClip()) {
    LoadNormalLocalSongCR(song.fileName);
    return;
  }
  if (isLoadSong) {
    LogInfo("A song is loading; load of " + song.title + " ignored");
    return;
  }
  StartCoroutine(LoadClipTask(song.audioClip, false));
}

Task SongDownloadManager::LoadClipTask(std::filesystem::path path, bool fromCache) {
  isLoadSong = true;
  // Decoding takes a good part of a second for a long song: off the main thread.
  auto decoding = DecodeSongOnWorker(path);
  std::optional<DecodedSong> decoded = co_await decoding;
  DecodedSong loaded = decoded ? std::move(*decoded) : DecodedSong{nullptr, "the song could not be decoded"};
  isLoadSong = false;
  if (loaded.clip) {
    currAudioClip = std::move(loaded.clip);
    GameEventManager::OnNormalLoadFileFinish.Invoke();
    co_return;
  }
  LogError("Song file " + path.string() + " does not play: " + loaded.error);
  if (!fromCache) {
    Alert(StringDictionary::Format("VT_UI_SONG_UNPLAYABLE", {loaded.error}));
    co_return;
  }
  std::error_code ec;
  std::filesystem::path aside = path;
  aside += ".broken";
  std::filesystem::rename(path, aside, ec);
  if (ec) std::filesystem::remove(path, ec);
  if (ec) LogError("Cannot remove the damaged song file " + path.string() + ": " + ec.message());
  Alert(StringDictionary::Get("VT_UI_SONG_DAMAGED"));
}

}  // namespace vt
