#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for tests of the
// game's downloads. It answers every GET with the current mode (see HttpMode).
// One connection at a time, on its own thread; the destructor stops it.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vt::test {

enum class HttpMode {
  Ok,                // 200, the body with its Content-Length
  Chunked,           // 200, the body in chunks
  NotFound,          // 404 with a short text
  CloseMidTransfer,  // 200 with the body's Content-Length, half the body, closed
  Stall,             // 200 with Content-Length, a quarter of the body, then silence
  LengthBelowBody,   // 200 announcing half the body's length, then all of it
  UnannouncedHalf,   // 200 with no length, half the body, closed
  HtmlErrorPage,     // 200 carrying an HTML error page
  EmptyOk,           // 200 with Content-Length 0
  NoContent,         // 204
  PartialContent,    // 206 with the first half of the body
  Endless,           // 200, chunks of the body repeated until the client hangs up
  Drip,              // 200 with Content-Length, one byte every 50 ms
  HugeHeaderLine,    // 200 with one 2 MB header line before the body
  ManyHeaders,       // 200 with 2 MB of ordinary header lines before the body
};

class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::string body);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool ok() const { return listenFd_ >= 0; }
  int port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void SetMode(HttpMode mode) { mode_ = mode; }
  // Request targets seen so far, in order.
  std::vector<std::string> Paths() const;
  int RequestCount() const { return requests_; }

 private:
  void Serve();
  void Answer(int fd);

  std::string body_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<HttpMode> mode_{HttpMode::Ok};
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  mutable std::mutex pathsMutex_;
  std::vector<std::string> paths_;
  std::thread thread_;
};

}  // namespace vt::test
