// `vantorel download SONG_ID...`: fetches catalogue songs into the song cache
// (<data dir>/GameMusic/) through the game's own download manager, one after
// the other, with a progress bar. Exit 0 when every song is there (built-in
// songs count as there), 1 with a line naming each song that did not arrive.
// A cached file that no longer opens as a song is fetched again.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "core/GameEventManager.h"
#include "data/Catalogue.h"
#include "data/SongItemInfo.h"
#include "music/SongDownloadManager.h"
#include "platform/engine/Engine.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"

namespace vt {
namespace {

struct DownloadOptions {
  std::vector<int> ids;
  std::string bucket;
  bool offline = false;
  double timeout = 0;
};

class ProgressBar {
 public:
  explicit ProgressBar(std::string label) : label_(std::move(label)), live_(isatty(fileno(stdout)) != 0) {}
  void Show(const DownloadProgress& p) {
    if (!live_) return;
    const int width = 30;
    const double fraction = p.total > 0 ? static_cast<double>(p.bytes) / static_cast<double>(p.total) : 0.0;
    const int filled = static_cast<int>(fraction * width + 0.5);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(width - filled), '-');
    std::printf("\r%s [%s] %3d%%  %.1f/%.1f MB", label_.c_str(), bar.c_str(), static_cast<int>(fraction * 100),
                static_cast<double>(p.bytes) / 1e6, static_cast<double>(p.total) / 1e6);
    std::fflush(stdout);
    shown_ = true;
  }
  void End(const std::string& outcome) {
    if (shown_) std::printf("\r\033[K");
    std::printf("%s: %s\n", label_.c_str(), outcome.c_str());
    std::fflush(stdout);
  }

 private:
  std::string label_;
  bool live_;
  bool shown_ = false;
};

// Runs one download through the engine's frames; true when the file arrived.
bool DownloadOne(Engine& engine, SongDownloadManager& manager, const SongItemInfo& song, ProgressBar& bar) {
  enum class State { Running, Arrived, Failed } state = State::Running;
  const ListenerKey ok = GameEventManager::OnDownloadSuccess.AddListener([&state, &song](std::int32_t id) {
    if (id == song.id) state = State::Arrived;
  });
  const ListenerKey fail = GameEventManager::OnDownloadFail.AddListener([&state, &song](std::int32_t id) {
    if (id == song.id) state = State::Failed;
  });
  if (!manager.DownloadSong(song.folder, song.fileName, song.id, [&bar](const DownloadProgress& p) { bar.Show(p); },
                            {song.fileBytes, song.fileSha256})) {
    state = State::Failed;
  }
  const double frame = 1.0 / 60;
  // The transfer itself gives up after the stall timeout, so this ends.
  while (state == State::Running) {
    engine.Step(1, frame);
    if (state == State::Running) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  GameEventManager::OnDownloadSuccess.RemoveListener(ok);
  GameEventManager::OnDownloadFail.RemoveListener(fail);
  return state == State::Arrived;
}

int RunDownload(const DownloadOptions& options) {
  std::shared_ptr<GameDataScriptable> data = LoadGameCatalogue();
  if (!data) return 1;
  DownloadSettings settings = DownloadSettings::FromDataDir();
  if (!options.bucket.empty()) settings.bucketUrl = options.bucket;
  if (options.timeout > 0) settings.timeoutSeconds = options.timeout;
  settings.offline = options.offline;
  if (!DownloadSettings::IsSupportedBucket(settings.bucketUrl)) {
    return CommandFailure("download", "the bucket \"" + settings.bucketUrl + "\" is not an http://, https:// or file:// address",
                          "give --bucket or set bucket_url in settings.ini");
  }

  Engine engine;
  auto* manager = GameObject::Create("SongDownloadManager")->AddComponent<SongDownloadManager>(settings);
  manager->alert = [](const std::string& message) { PrintCommandError("download", message, ""); };
  engine.Step(1, 1.0 / 60);

  struct Failure {
    std::string what, todo;
  };
  std::vector<Failure> failures;
  for (int id : options.ids) {
    const SongItemInfo* song = nullptr;
    for (const auto& s : data->ListSong) {
      if (s.id == id) song = &s;
    }
    if (!song) {
      failures.push_back({"song " + std::to_string(id) + ": not in the catalogue", "`vantorel catalogue` lists the songs"});
      continue;
    }
    const std::string label = "song " + std::to_string(id) + " (" + song->title + ")";
    ProgressBar bar(label);
    if (song->HasBuiltInClip()) {
      bar.End("built in, nothing to download");
      continue;
    }
    if (std::error_code ec; SongDownloadManager::IsSafeFileName(song->fileName) &&
                            std::filesystem::is_regular_file(SongDownloadManager::CachePath(song->fileName), ec)) {
      std::string problem;
      if (manager->CachedSongPlays(song->fileName, &problem)) {
        bar.End("already downloaded");
        continue;
      }
      PrintCommandError("download", label + ": the cached file does not play (" + problem + ")", "downloading it again");
      std::filesystem::remove(SongDownloadManager::CachePath(song->fileName), ec);
    }
    if (!manager->IsNetworkReachable()) {
      bar.End("failed");
      failures.push_back({label + ": Please check your Network Connection.", "try again when the network is back"});
      continue;
    }
    // The manager logs why a transfer failed; the player reads it here.
    ScopedLogCapture why;
    if (DownloadOne(engine, *manager, *song, bar)) {
      bar.End("downloaded to " + SongDownloadManager::CachePath(song->fileName).string());
    } else {
      bar.End("failed");
      std::string reason = "download failed";
      for (const LogEntry& entry : why.Entries())
        if (entry.level == LogLevel::Error) reason = entry.line;
      failures.push_back({label + ": " + reason, "try again, or see vantorel.log"});
    }
  }
  for (const Failure& f : failures) PrintCommandError("download", f.what, f.todo);
  return failures.empty() ? 0 : 1;
}

const CommandRegistration reg{Command{
    "download",
    "Download catalogue songs into the song cache",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto options = std::make_shared<DownloadOptions>();
      sub.add_option("SONG_ID", options->ids, "Catalogue ids of the songs to download")->required();
      sub.add_option("--bucket", options->bucket,
                     "Bucket address (http://, https:// or file://); default: bucket_url in settings.ini, "
                     "else the build's local bucket");
      sub.add_flag("--offline", options->offline, "Behave as if the device had no network");
      sub.add_option("--timeout", options->timeout,
                     "Seconds without data before a download fails (default: download_timeout_seconds, 30)");
      return [options] { return RunDownload(*options); };
    }}};

}  // namespace
}  // namespace vt
