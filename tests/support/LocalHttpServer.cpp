#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace vt::test {
namespace {

void SendAll(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

bool Readable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, ms) > 0;
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::string body) : body_(std::move(body)) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) return;
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    return;
  }
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) ::close(listenFd_);
}

std::vector<std::string> LocalHttpServer::Paths() const {
  std::lock_guard<std::mutex> lock(pathsMutex_);
  return paths_;
}

void LocalHttpServer::Serve() {
  while (!stop_) {
    if (!Readable(listenFd_, 20)) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    Answer(fd);
    ::close(fd);
  }
}

void LocalHttpServer::Answer(int fd) {
  std::string request;
  char buf[4096];
  while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
    if (!Readable(fd, 20)) continue;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<std::size_t>(n));
  }
  const auto first = request.find(' ');
  const auto second = request.find(' ', first + 1);
  if (first != std::string::npos && second != std::string::npos) {
    std::lock_guard<std::mutex> lock(pathsMutex_);
    paths_.push_back(request.substr(first + 1, second - first - 1));
  }
  ++requests_;

  const std::string length = "Content-Length: " + std::to_string(body_.size()) + "\r\n";
  const std::string close = "Connection: close\r\n\r\n";
  const std::string half = body_.substr(0, body_.size() / 2);
  auto hangUp = [&] { return Readable(fd, 0) && ::recv(fd, buf, sizeof buf, 0) <= 0; };
  switch (mode_.load()) {
    case HttpMode::Ok:
      SendAll(fd, "HTTP/1.1 200 OK\r\n" + length + close);
      SendAll(fd, body_);
      break;
    case HttpMode::Chunked: {
      std::string chunks;
      for (std::size_t at = 0; at < body_.size(); at += 1000) {
        const std::string piece = body_.substr(at, 1000);
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        chunks += size + piece + "\r\n";
      }
      SendAll(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n" + close + chunks + "0\r\n\r\n");
      break;
    }
    case HttpMode::NotFound: {
      const std::string page = "no such object";
      SendAll(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(page.size()) + "\r\n" + close + page);
      break;
    }
    case HttpMode::CloseMidTransfer:
      SendAll(fd, "HTTP/1.1 200 OK\r\n" + length + close);
      SendAll(fd, half);
      break;
    case HttpMode::Stall:
      SendAll(fd, "HTTP/1.1 200 OK\r\n" + length + close);
      SendAll(fd, body_.substr(0, body_.size() / 4));
      // Silence until the client hangs up or the server stops.
      while (!stop_) {
        if (Readable(fd, 20) && ::recv(fd, buf, sizeof buf, 0) <= 0) break;
      }
      break;
    case HttpMode::LengthBelowBody:
      // In one write, so the client sees the excess with the announced part.
      SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(half.size()) + "\r\n" + close + body_);
      break;
    case HttpMode::UnannouncedHalf:
      SendAll(fd, "HTTP/1.1 200 OK\r\n" + close + half);
      break;
    case HttpMode::HtmlErrorPage: {
      const std::string page = "<!DOCTYPE html><html><body><h1>Service unavailable</h1></body></html>";
      SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(page.size()) +
                      "\r\n" + close + page);
      break;
    }
    case HttpMode::EmptyOk:
      SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n" + close);
      break;
    case HttpMode::NoContent:
      SendAll(fd, "HTTP/1.1 204 No Content\r\n" + close);
      break;
    case HttpMode::PartialContent:
      SendAll(fd, "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-" + std::to_string(half.size() - 1) + "/" +
                      std::to_string(body_.size()) + "\r\nContent-Length: " + std::to_string(half.size()) + "\r\n" +
                      close + half);
      break;
    case HttpMode::Endless: {
      SendAll(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n" + close);
      char size[16];
      std::snprintf(size, sizeof size, "%zx\r\n", body_.size());
      const std::string chunk = size + body_ + "\r\n";
      while (!stop_ && !hangUp()) SendAll(fd, chunk);
      break;
    }
    case HttpMode::HugeHeaderLine:
      SendAll(fd, "HTTP/1.1 200 OK\r\nX-Padding: " + std::string(2 << 20, 'a') + "\r\n" + length + close);
      SendAll(fd, body_);
      break;
    case HttpMode::ManyHeaders: {
      std::string lines;
      for (int i = 0; lines.size() < (2u << 20); ++i) lines += "X-Padding-" + std::to_string(i) + ": " + std::string(60, 'a') + "\r\n";
      SendAll(fd, "HTTP/1.1 200 OK\r\n" + lines + length + close);
      SendAll(fd, body_);
      break;
    }
    case HttpMode::Drip:
      SendAll(fd, "HTTP/1.1 200 OK\r\n" + length + close);
      for (std::size_t i = 0; i < body_.size() && !stop_ && !hangUp(); ++i) {
        if (::send(fd, body_.data() + i, 1, MSG_NOSIGNAL) <= 0) break;
        ::poll(nullptr, 0, 50);
      }
      break;
  }
  ::shutdown(fd, SHUT_WR);
}

}  // namespace vt::test
