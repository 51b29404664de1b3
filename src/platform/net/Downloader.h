#pragma once
// One file transfer at a time (http://, https:// or file://) on one of the
// engine's workers (Engine::workers; without an engine, one of its own). The
// destination appears only complete: bytes go to a temporary file beside it,
// which is renamed into place after a transfer that ended well (HTTP status
// 2xx, and as many bytes as Content-Length said) and deleted otherwise. A
// transfer that receives nothing for `stallTimeoutSeconds` fails as timed
// out. Progress and the result are reported on the worker thread: the
// callbacks must only store values (atomics) for the main thread. Cancel()
// asks the worker to stop and returns at once; the destructor cancels and
// waits, so no transfer outlives its Downloader.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <memory>
#include <string_view>

#include "platform/engine/Work.h"
#include "platform/engine/WorkerPool.h"

namespace vt {

struct DownloadProgress {
  std::int64_t bytes = 0;  // received so far
  std::int64_t total = 0;  // expected size, 0 while unknown
};

enum class DownloadOutcome { Succeeded, Failed, CouldNotConnect, TimedOut, Cancelled };

struct DownloadResult {
  DownloadOutcome outcome = DownloadOutcome::Failed;
  std::string error;  // empty on success; else names the URL and the problem
};

struct DownloadRequest {
  std::string url;
  std::filesystem::path destination;
  double stallTimeoutSeconds = 30;
};

// "Available" when transfers can run, else a status naming the problem.
std::string DownloaderStatus();
inline constexpr const char* DOWNLOADER_AVAILABLE = "Available";

// Percent-escapes everything but RFC 3986's unreserved characters.
std::string UrlEscape(std::string_view text);
// file:// URL of a local folder or file, each path segment escaped.
std::string FileUrl(const std::filesystem::path& path);

class Downloader {
 public:
  using ProgressFn = std::function<void(const DownloadProgress&)>;
  using DoneFn = std::function<void(const DownloadResult&)>;

  Downloader();
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  // Starts the transfer; waits first for a previous (cancelled or finished)
  // one to end. `done` is called exactly once, last, on the worker (or at
  // on the caller when the pool has no worker thread).
  void Start(DownloadRequest request, ProgressFn progress, DoneFn done);
  void Cancel() { cancel_ = true; }
  // Waits for the running transfer, if any, to end.
  void Join();

 private:
  std::unique_ptr<WorkerPool> ownWorkers_;  // without an engine; outlives the transfer
  WorkerPool& workers_;
  std::atomic<bool> cancel_{false};
  Work<bool> transfer_;
};

// Where a transfer to `destination` keeps its bytes until it completes.
std::filesystem::path PartialFileFor(const std::filesystem::path& destination);

}  // namespace vt
