// Transfers from a folder bucket (file://): a regular file arrives whole with
// its progress; anything else a bucket path may name (a FIFO nobody writes, a
// device, a folder, a socket) fails at once and is never waited on.
#include "platform/net/Downloader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/LocalHttpServer.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Transfer {
  DownloadResult result;
  std::int64_t lastBytes = -1, lastTotal = -1;
};

// Runs one transfer to its end. `unblock` runs should the transfer still be
// going after a few seconds, so a transfer stuck on a FIFO fails the test
// rather than hanging it.
Transfer RunTransfer(const std::string& url, const fs::path& destination, std::int64_t maxBytes = 0,
             const std::function<void()>& unblock = {}) {
  Transfer t;
  std::atomic<bool> done{false};
  std::atomic<std::int64_t> bytes{-1}, total{-1};
  {
    Downloader downloader;
    DownloadRequest request;
    request.url = url;
    request.destination = destination;
    request.maxBytes = maxBytes;
    downloader.Start(
        request,
        [&](const DownloadProgress& p) {
          bytes = p.bytes;
          total = p.total;
        },
        [&](const DownloadResult& r) {
          t.result = r;
          done = true;
        });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!done) {
      ADD_FAILURE() << url << " was still transferring after 5 s";
      if (unblock) unblock();
    }
  }
  t.lastBytes = bytes;
  t.lastTotal = total;
  return t;
}

class DownloaderFileTest : public ::testing::Test {
 protected:
  test::ScopedTempDir dir_{"vt-downloader"};
  fs::path Bucket() const { return dir_.path() / "bucket"; }
  fs::path Destination() const { return dir_.path() / "cache" / "song.mp3"; }
  bool NoPartialFiles() const {
    for (const auto& entry : fs::directory_iterator(Destination().parent_path()))
      if (entry.path().extension() == ".part") return false;
    return true;
  }
  void SetUp() override {
    fs::create_directories(Bucket());
    fs::create_directories(Destination().parent_path());
  }
};

TEST_F(DownloaderFileTest, ARegularFileArrivesWholeWithItsProgress) {
  std::string bytes(300000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::ofstream(Bucket() / "a song.mp3", std::ios::binary) << bytes;

  const Transfer t = RunTransfer(FileUrl(Bucket() / "a song.mp3"), Destination());
  ASSERT_EQ(t.result.outcome, DownloadOutcome::Succeeded) << t.result.error;
  EXPECT_EQ(Slurp(Destination()), bytes);
  EXPECT_EQ(t.lastBytes, 300000);
  EXPECT_EQ(t.lastTotal, 300000);

  // Over the cap: refused, nothing in place.
  fs::remove(Destination());
  const Transfer capped = RunTransfer(FileUrl(Bucket() / "a song.mp3"), Destination(), 1000);
  EXPECT_EQ(capped.result.outcome, DownloadOutcome::Failed);
  EXPECT_NE(capped.result.error.find("larger than the limit"), std::string::npos) << capped.result.error;
  EXPECT_FALSE(fs::exists(Destination()));
  EXPECT_TRUE(NoPartialFiles());
}

// Two transfers of one song at once (two processes of the game, two
// windows) each keep their own temporary file: both end with the whole song.
TEST_F(DownloaderFileTest, TwoTransfersToOneDestinationAtOnceBothArriveWhole) {
  std::string bytes(4 << 20, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13 + i / 4096);
  std::ofstream(Bucket() / "song.mp3", std::ios::binary) << bytes;
  std::atomic<int> started{0};
  std::atomic<int> finished{0};
  DownloadResult results[2];
  {
    Downloader first, second;
    Downloader* downloaders[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
      DownloadRequest request;
      request.url = FileUrl(Bucket() / "song.mp3");
      request.destination = Destination();
      bool waited = false;
      downloaders[i]->Start(
          request,
          // Each holds its first piece until the other has begun too.
          [&started, waited](const DownloadProgress&) mutable {
            if (waited) return;
            waited = true;
            ++started;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (started < 2 && std::chrono::steady_clock::now() < until)
              std::this_thread::sleep_for(std::chrono::milliseconds(1));
          },
          [&results, &finished, i](const DownloadResult& r) {
            results[i] = r;
            ++finished;
          });
    }
    first.Join();
    second.Join();
  }
  ASSERT_EQ(finished, 2);
  for (const DownloadResult& r : results) EXPECT_EQ(r.outcome, DownloadOutcome::Succeeded) << r.error;
  EXPECT_TRUE(Slurp(Destination()) == bytes) << "the song in place is whole";
  EXPECT_TRUE(NoPartialFiles());
}

TEST_F(DownloaderFileTest, WhatIsNotARegularFileFailsAtOnce) {
  const fs::path fifo = Bucket() / "fifo.mp3";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Bucket() / "zero.mp3");
  fs::create_directories(Bucket() / "folder.mp3");
  const fs::path socketPath = Bucket() / "socket.mp3";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  // A writer that opens and closes the FIFO ends a transfer stuck reading it.
  auto releaseFifo = [&fifo] {
    const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (w >= 0) ::close(w);
  };
  for (const char* name : {"fifo.mp3", "zero.mp3", "folder.mp3", "socket.mp3"}) {
    SCOPED_TRACE(name);
    const Transfer t = RunTransfer(FileUrl(Bucket() / name), Destination(), 10 << 20, releaseFifo);
    EXPECT_EQ(t.result.outcome, DownloadOutcome::Failed);
    EXPECT_NE(t.result.error.find("not a regular file"), std::string::npos) << t.result.error;
    EXPECT_FALSE(fs::exists(Destination()));
    EXPECT_TRUE(NoPartialFiles());
  }
  ::close(sock);

  const Transfer missing = RunTransfer(FileUrl(Bucket() / "absent.mp3"), Destination());
  EXPECT_EQ(missing.result.outcome, DownloadOutcome::Failed);
  EXPECT_FALSE(fs::exists(Destination()));
}

// A response whose headers run to megabytes is refused with a reason a
// player can read, never as the transfer library's "Out of memory".
TEST(DownloaderHttpTest, HugeResponseHeadersAreRefusedAsSuch) {
  test::ScopedTempDir dir("vt-downloader-http");
  test::LocalHttpServer server("the song's bytes");
  ASSERT_TRUE(server.ok());
  for (test::HttpMode mode : {test::HttpMode::HugeHeaderLine, test::HttpMode::ManyHeaders}) {
    SCOPED_TRACE(mode == test::HttpMode::HugeHeaderLine ? "one huge line" : "many lines");
    server.SetMode(mode);
    const Transfer t = RunTransfer(server.Url() + "/song.mp3", dir.path() / "song.mp3");
    EXPECT_EQ(t.result.outcome, DownloadOutcome::Failed);
    EXPECT_EQ(t.result.error.find("memory"), std::string::npos) << t.result.error;
    EXPECT_NE(t.result.error.find("headers are too large"), std::string::npos) << t.result.error;
    EXPECT_FALSE(fs::exists(dir.path() / "song.mp3"));
  }
}

}  // namespace
}  // namespace vt
