// Pictures drawn ahead: they come back in the order they were asked for, a
// few a frame, and never crowd the engine's workers.
#include "app/PictureWarmer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/HeadlessRenderer.h"

namespace vt {
namespace {

TEST(PictureWarmer, PicturesArriveInTheOrderAskedAFewAFrameWithoutCrowdingTheWorkers) {
  Engine engine;
  HeadlessRenderer renderer(256, 256);
  PictureWarmer warmer(32);
  std::vector<std::string> asked;
  for (int i = 0; i < 30; ++i) {
    asked.push_back("cover " + std::to_string(i));
    warmer.Prepare(asked.back(), ArtSpec{});
    // Work queued behind the covers (a song's decoding) waits for a few of them at most.
    ASSERT_LE(engine.workers().queued(), PictureWarmer::kInFlight);
  }
  EXPECT_EQ(warmer.pending(), asked.size());

  std::vector<std::string> arrived;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (warmer.pending() > 0 && std::chrono::steady_clock::now() < deadline) {
    const std::size_t made = warmer.Drain(renderer, 3, [&](const std::string& name, ImageId image) {
      EXPECT_EQ(renderer.ImageSize(image).x, 32.f);
      arrived.push_back(name);
    });
    EXPECT_LE(made, 3u);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(arrived, asked);
}

}  // namespace
}  // namespace vt
