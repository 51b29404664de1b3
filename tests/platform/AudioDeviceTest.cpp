// The SDL output on SDL's dummy driver (no sound card needed): it opens,
// pulls blocks from the mixer in real time and stamps them on its clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioOutput.h"

namespace vt {
namespace {

TEST(AudioDevice, DummyDriverPullsStampedBlocksFromTheMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioDeviceOptions options;
  options.allowNull = false;
  auto output = AudioOutput::Open(options);
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->device().Name().rfind("sdl:", 0), 0u) << output->device().Name();
  EXPECT_GT(output->device().SampleRate(), 0);
  EXPECT_GT(output->device().BufferFrames(), 0);

  std::vector<MixBlock> blocks;
  for (int i = 0; i < 400 && blocks.size() < 4; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    output->mixer().DrainBlocks(blocks);
  }
  ASSERT_GE(blocks.size(), 4u);
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i].outStart, blocks[i - 1].outStart + blocks[i - 1].frames);
    EXPECT_GE(blocks[i].heardAt, blocks[i - 1].heardAt);
  }
  EXPECT_GT(blocks.back().heardAt, output->device().Now() - 1.0);
}

TEST(AudioDevice, NullDeviceKeepsItsQueueAheadOfWhatItConsumed) {
  NullAudioDevice device(48000, 256, 3);
  struct Counter : AudioRenderer {
    int blocks = 0;
    void Render(float* out, int frames, double) override {
      ++blocks;
      std::fill(out, out + 2 * frames, 0.f);
    }
  } renderer;
  ASSERT_TRUE(device.Start(&renderer));
  EXPECT_EQ(renderer.blocks, 3);
  EXPECT_EQ(device.LatencyFrames(), 768);
  device.Pump(255);
  EXPECT_EQ(renderer.blocks, 3);
  device.Pump(1);
  EXPECT_EQ(renderer.blocks, 4);
  device.Pump(10 * 256);
  EXPECT_EQ(device.RenderedFrames() - device.ConsumedFrames(), 768);
  EXPECT_DOUBLE_EQ(device.Now(), 11.0 * 256 / 48000);
}

TEST(AudioDevice, HeadlessAdvanceConsumesRealTimeWithoutDrift) {
  auto output = AudioOutput::OpenNull(44100, 512, 2);
  for (int i = 0; i < 6000; ++i) output->Advance(1 / 60.0);  // 100 s at 60 fps: 735 frames each
  EXPECT_EQ(output->nullDevice()->ConsumedFrames(), 4'410'000);
  for (int i = 0; i < 7000; ++i) output->Advance(1 / 70.0);  // 630 per frame, with fractions
  EXPECT_NEAR(static_cast<double>(output->nullDevice()->ConsumedFrames()), 8'820'000.0, 1.0);
}

}  // namespace
}  // namespace vt
