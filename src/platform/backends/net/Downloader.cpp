#include "platform/net/Downloader.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/engine/Engine.h"

namespace vt {
namespace {

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MultiDeleter {
  void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct FileDeleter {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using MultiPtr = std::unique_ptr<CURLM, MultiDeleter>;
using FilePtr = std::unique_ptr<std::FILE, FileDeleter>;

// An easy handle attached to a multi handle for as long as this lives.
class MultiAttachment {
 public:
  MultiAttachment(CURLM* multi, CURL* easy) : multi_(multi), easy_(easy) {
    attached_ = curl_multi_add_handle(multi, easy) == CURLM_OK;
  }
  ~MultiAttachment() {
    if (attached_) curl_multi_remove_handle(multi_, easy_);
  }
  MultiAttachment(const MultiAttachment&) = delete;
  MultiAttachment& operator=(const MultiAttachment&) = delete;
  bool attached() const { return attached_; }

 private:
  CURLM* multi_;
  CURL* easy_;
  bool attached_ = false;
};

CURLcode GlobalInit() {
  static std::once_flag once;
  static CURLcode code = CURLE_OK;
  std::call_once(once, [] { code = curl_global_init(CURL_GLOBAL_DEFAULT); });
  return code;
}

struct Sink {
  std::FILE* file = nullptr;
  std::int64_t written = 0;
  std::atomic<bool>* cancel = nullptr;
  std::int64_t maxBytes = 0;
  bool tooLarge = false;
  // Of the last response's headers (a redirect's are forgotten).
  bool chunked = false;
  // The server sent more than its Content-Length: the length was a lie.
  bool excess = false;
  std::int64_t headerBytes = 0;
  bool headersTooLarge = false;
};

// Far more than any bucket's headers; a response past it is not one of ours.
constexpr std::int64_t kMaxHeaderBytes = 64 * 1024;

size_t WriteToFile(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  if (sink->cancel->load()) return 0;
  const size_t n = size * count;
  if (sink->maxBytes > 0 && sink->written + static_cast<std::int64_t>(n) > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;
  }
  if (std::fwrite(data, 1, n, sink->file) != n) return 0;
  sink->written += static_cast<std::int64_t>(n);
  return n;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::string_view line(data, size * count);
  sink->headerBytes += static_cast<std::int64_t>(line.size());
  if (sink->headerBytes > kMaxHeaderBytes) {
    sink->headersTooLarge = true;
    return 0;
  }
  if (StartsWithNoCase(line, "http/")) sink->chunked = false;
  if (StartsWithNoCase(line, "transfer-encoding:") && line.find("chunked") != std::string_view::npos) {
    sink->chunked = true;
  }
  return size * count;
}

// libcurl stops reading at Content-Length and drops what follows without an
// error; the only sign of a body longer than announced is this note of its.
int WatchNotes(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  if (type == CURLINFO_TEXT && std::string_view(data, size).find("Excess found") != std::string_view::npos) {
    static_cast<Sink*>(user)->excess = true;
  }
  return 0;
}

// Loopback never goes through a proxy, whatever the environment says.
std::string NoProxyList() {
  std::string list = "localhost,127.0.0.1,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    if (const char* v = std::getenv(name); v && *v) {
      list += ",";
      list += v;
      break;
    }
  }
  return list;
}

DownloadResult Fail(DownloadOutcome outcome, const std::string& url, const std::string& problem) {
  return {outcome, url + ": " + problem};
}

struct FdCloser {
  int fd = -1;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

bool IsFileUrl(std::string_view url) { return StartsWithNoCase(url, "file://"); }

// The local path a file:// URL names (host empty or "localhost"), decoded;
// empty when it names none.
std::string PathOfFileUrl(const std::string& url) {
  CURLU* parsed = curl_url();
  if (!parsed) return {};
  std::string path;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* host = nullptr;
    const bool local = curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || !host || !*host ||
                       std::string_view(host) == "localhost";
    curl_free(host);
    char* decoded = nullptr;
    if (local && curl_url_get(parsed, CURLUPART_PATH, &decoded, CURLU_URLDECODE) == CURLUE_OK && decoded) {
      path = decoded;
    }
    curl_free(decoded);
  }
  curl_url_cleanup(parsed);
  return path;
}

// A song of a folder bucket is read by the game itself rather than by the
// transfer library, which would open a FIFO or a device and wait on it for
// ever: only a regular file is read, opened without blocking, in pieces that
// each look at the cancel flag, so a quit never waits on it.
DownloadResult CopyLocalFile(const DownloadRequest& request, const Downloader::ProgressFn& progress,
                             std::atomic<bool>& cancel, std::FILE* out) {
  const std::string& url = request.url;
  const std::string path = PathOfFileUrl(url);
  if (path.empty()) return Fail(DownloadOutcome::Failed, url, "not a file on this computer");
  FdCloser in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  struct stat st {};
  if (in.fd < 0) {
    const int error = errno;
    // A socket does not open at all.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      return Fail(DownloadOutcome::Failed, url, "not a regular file");
    }
    return Fail(DownloadOutcome::Failed, url, std::string("cannot open it: ") + std::strerror(error));
  }
  if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    return Fail(DownloadOutcome::Failed, url, "not a regular file");
  }
  const std::int64_t total = st.st_size;
  if (request.maxBytes > 0 && total > request.maxBytes) {
    return Fail(DownloadOutcome::Failed, url,
                "the file is larger than the limit of " + std::to_string(request.maxBytes) + " bytes");
  }
  if (progress) progress({0, total});
  std::vector<char> buffer(1 << 16);
  std::int64_t copied = 0;
  for (;;) {
    if (cancel) return Fail(DownloadOutcome::Cancelled, url, "cancelled");
    const ssize_t got = ::read(in.fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail(DownloadOutcome::Failed, url, std::string("cannot read it: ") + std::strerror(errno));
    if (got == 0) break;
    // A file that grows while it is read is held to the same cap.
    if (request.maxBytes > 0 && copied + got > request.maxBytes) {
      return Fail(DownloadOutcome::Failed, url,
                  "the file is larger than the limit of " + std::to_string(request.maxBytes) + " bytes");
    }
    if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), out) != static_cast<std::size_t>(got)) {
      return Fail(DownloadOutcome::Failed, url, "cannot write the file it goes to");
    }
    copied += got;
    if (progress) progress({copied, std::max(total, copied)});
  }
  if (copied != total) {
    return Fail(DownloadOutcome::Failed, url,
                "got " + std::to_string(copied) + " of " + std::to_string(total) + " bytes");
  }
  return {DownloadOutcome::Succeeded, {}};
}

// Moves a complete temporary file into place once the caller's check passes.
DownloadResult Finish(const DownloadRequest& request, const std::filesystem::path& partial, FilePtr file) {
  const std::string& url = request.url;
  if (std::fflush(file.get()) != 0 || std::fclose(file.release()) != 0) {
    return Fail(DownloadOutcome::Failed, url, "cannot write " + partial.string());
  }
  if (std::string problem; request.verify && !request.verify(partial, problem)) {
    return Fail(DownloadOutcome::Failed, url, problem);
  }
  std::error_code ec;
  std::filesystem::rename(partial, request.destination, ec);
  if (ec) return Fail(DownloadOutcome::Failed, url, "cannot move the file into place: " + ec.message());
  return {DownloadOutcome::Succeeded, {}};
}

DownloadResult RunTransfer(const DownloadRequest& request, const std::filesystem::path& partial,
                           const Downloader::ProgressFn& progress, std::atomic<bool>& cancel) {
  const std::string& url = request.url;
  if (const std::string status = DownloaderStatus(); status != DOWNLOADER_AVAILABLE) {
    return Fail(DownloadOutcome::Failed, url, status);
  }
  FilePtr file(std::fopen(partial.c_str(), "wb"));
  if (!file) return Fail(DownloadOutcome::Failed, url, "cannot write " + partial.string());
  if (IsFileUrl(url)) {
    DownloadResult copied = CopyLocalFile(request, progress, cancel, file.get());
    if (copied.outcome != DownloadOutcome::Succeeded) return copied;
    return Finish(request, partial, std::move(file));
  }

  EasyPtr easy(curl_easy_init());
  MultiPtr multi(curl_multi_init());
  if (!easy || !multi) return Fail(DownloadOutcome::Failed, url, "the transfer could not be set up");

  Sink sink;
  sink.file = file.get();
  sink.cancel = &cancel;
  sink.maxBytes = request.maxBytes;
  char errorText[CURL_ERROR_SIZE] = {0};
  const std::string noProxy = NoProxyList();
  const double timeout = request.stallTimeoutSeconds > 0 ? request.stallTimeoutSeconds : 30;
  curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_NOPROXY, noProxy.c_str());
  curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &WriteToFile);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(easy.get(), CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_easy_setopt(easy.get(), CURLOPT_HEADERDATA, &sink);
  curl_easy_setopt(easy.get(), CURLOPT_DEBUGFUNCTION, &WatchNotes);
  curl_easy_setopt(easy.get(), CURLOPT_DEBUGDATA, &sink);
  curl_easy_setopt(easy.get(), CURLOPT_VERBOSE, 1L);
  if (request.maxBytes > 0) curl_easy_setopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t{request.maxBytes});
  if (request.minBytesPerSecond > 0) {
    curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::ceil(request.minBytesPerSecond)));
    curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(timeout)));
  }
  curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy.get(), CURLOPT_USERAGENT, "vantorel/" VT_VERSION);

  CURLcode code = CURLE_OK;
  bool timedOut = false;
  {
    MultiAttachment attachment(multi.get(), easy.get());
    if (!attachment.attached()) return Fail(DownloadOutcome::Failed, url, "the transfer could not be started");
    using Clock = std::chrono::steady_clock;
    auto lastActivity = Clock::now();
    std::int64_t lastBytes = -1, lastTotal = -1;
    int running = 1;
    while (running) {
      if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
      curl_off_t total = -1;
      curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
      const std::int64_t shownTotal = total > 0 ? total : 0;
      if (sink.written != lastBytes || shownTotal != lastTotal) {
        if (sink.written != lastBytes) lastActivity = Clock::now();
        lastBytes = sink.written;
        lastTotal = shownTotal;
        if (progress) progress({sink.written, shownTotal});
      }
      if (!running) break;
      if (cancel) return Fail(DownloadOutcome::Cancelled, url, "cancelled");
      if (std::chrono::duration<double>(Clock::now() - lastActivity).count() > timeout) {
        timedOut = true;
        break;
      }
      curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
      if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy.get()) code = msg->data.result;
    }
  }
  if (timedOut) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", timeout);
    return Fail(DownloadOutcome::TimedOut, url, std::string("no data for ") + seconds + " s");
  }
  if (cancel) return Fail(DownloadOutcome::Cancelled, url, "cancelled");
  if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return Fail(DownloadOutcome::Failed, url,
                "the file is larger than the limit of " + std::to_string(request.maxBytes) + " bytes");
  }
  // The transfer library reports a single header line past its own limit as
  // running out of memory.
  if (sink.headersTooLarge || (code == CURLE_OUT_OF_MEMORY && sink.written == 0)) {
    return Fail(DownloadOutcome::Failed, url,
                "the server's response headers are too large (over " + std::to_string(kMaxHeaderBytes / 1024) +
                    " kB); it is not a song bucket");
  }
  if (code != CURLE_OK) {
    const std::string problem = errorText[0] ? errorText : curl_easy_strerror(code);
    switch (code) {
      case CURLE_COULDNT_CONNECT:
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY:
        return Fail(DownloadOutcome::CouldNotConnect, url, problem);
      case CURLE_OPERATION_TIMEDOUT:
        return Fail(DownloadOutcome::TimedOut, url, problem);
      default:
        return Fail(DownloadOutcome::Failed, url, problem);
    }
  }
  const char* scheme = nullptr;
  curl_easy_getinfo(easy.get(), CURLINFO_SCHEME, &scheme);
  const bool http = scheme && StartsWithNoCase(scheme, "http");
  curl_off_t expected = -1;
  curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  if (http) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Only a 200 is the whole file: a 204 has none, a 206 a piece of it.
    if (status != 200) return Fail(DownloadOutcome::Failed, url, "HTTP status " + std::to_string(status));
    if (expected < 0 && !sink.chunked) {
      return Fail(DownloadOutcome::Failed, url, "the server did not say how long the file is");
    }
    if (sink.excess) {
      return Fail(DownloadOutcome::Failed, url,
                  "the server sent more than the " + std::to_string(expected) + " bytes it announced");
    }
  }
  if (expected >= 0 && expected != sink.written) {
    return Fail(DownloadOutcome::Failed, url,
                "got " + std::to_string(sink.written) + " of " + std::to_string(expected) + " bytes");
  }
  return Finish(request, partial, std::move(file));
}

}  // namespace

std::string DownloaderStatus() {
  const CURLcode code = GlobalInit();
  if (code != CURLE_OK) return std::string("transfer library unavailable: ") + curl_easy_strerror(code);
  return DOWNLOADER_AVAILABLE;
}

std::string UrlEscape(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string FileUrl(const std::filesystem::path& path) {
  std::string url = "file://";
  for (const auto& part : std::filesystem::absolute(path).lexically_normal()) {
    const std::string s = part.string();
    if (s == "/" || s.empty()) continue;
    url += "/" + UrlEscape(s);
  }
  if (url == "file://") url += "/";
  return url;
}

std::filesystem::path PartialFileFor(const std::filesystem::path& destination) {
  // Several processes may fetch the same song at once: each writes its own.
  static std::atomic<unsigned> serial{0};
  return destination.parent_path() / ("." + destination.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                       std::to_string(++serial) + ".part");
}

Downloader::Downloader() : workers_(EngineWorkersOr(ownWorkers_)) {}

Downloader::~Downloader() {
  Cancel();
  Join();
}

void Downloader::Join() {
  transfer_.Wait();
  transfer_ = {};
}

void Downloader::Start(DownloadRequest request, ProgressFn progress, DoneFn done) {
  Join();
  cancel_ = false;
  // The callbacks are the owner's; Join (and so the destructor) waits for the transfer before they go.
  transfer_ = Work<bool>(workers_, [this, request, progress = std::move(progress), done](std::stop_token) {
    const std::filesystem::path partial = PartialFileFor(request.destination);
    DownloadResult result = RunTransfer(request, partial, progress, cancel_);
    if (result.outcome != DownloadOutcome::Succeeded) {
      std::error_code ec;
      std::filesystem::remove(partial, ec);
    }
    if (done) done(result);
    return true;
  });
}

}  // namespace vt
