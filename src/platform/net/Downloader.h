#pragma once
// One file transfer at a time (http://, https:// or file://) on one of the
// engine's workers (Engine::workers; without an engine, one of its own). The
// destination appears only complete: bytes go to a temporary file beside it,
// which is renamed into place after a transfer that ended well (HTTP status
// 200, a body of exactly the announced length, and the caller's check of the
// bytes passed) and deleted otherwise. Over HTTP a body whose length is not
// announced (no Content-Length, not chunked) is refused: a connection closed
// halfway through it looks like its end. A transfer that receives nothing, or
// less than `minBytesPerSecond`, for `stallTimeoutSeconds` fails as timed
// out; one that grows past `maxBytes` fails at once. A file:// URL must name
// a regular file (a FIFO, socket or device fails at once, never waited on).
// Progress and the result are reported on the worker thread: the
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
  std::int64_t maxBytes = 0;     // 0: no limit
  double minBytesPerSecond = 0;  // 0: only a transfer that stalls completely fails
  // Run on the complete temporary file before it is moved into place; false
  // (with `problem` set) fails the transfer.
  std::function<bool(const std::filesystem::path& file, std::string& problem)> verify;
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

// Where a new transfer to `destination` keeps its bytes until it completes:
// ".<name>.<process>-<n>.part" beside it, a name of its own for each transfer,
// so transfers of one song by several processes never share a file.
std::filesystem::path PartialFileFor(const std::filesystem::path& destination);

}  // namespace vt
