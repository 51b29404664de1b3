#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
  switch (mode_.load()) {
    case HttpMode::Ok:
      SendAll(fd, "HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n");
      SendAll(fd, body_);
      break;
    case HttpMode::NotFound: {
      const std::string page = "no such object";
      SendAll(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(page.size()) +
                      "\r\nConnection: close\r\n\r\n" + page);
      break;
    }
    case HttpMode::CloseMidTransfer:
      SendAll(fd, "HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n");
      SendAll(fd, body_.substr(0, body_.size() / 2));
      break;
    case HttpMode::Stall:
      SendAll(fd, "HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n");
      SendAll(fd, body_.substr(0, body_.size() / 4));
      // Silence until the client hangs up or the server stops.
      while (!stop_) {
        if (Readable(fd, 20) && ::recv(fd, buf, sizeof buf, 0) <= 0) break;
      }
      break;
  }
  ::shutdown(fd, SHUT_WR);
}

}  // namespace vt::test
