// Runs the built `vantorel analyze` and `vantorel chart` on generated songs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/SongNodeData.h"
#include "platform/audio/AudioWriter.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

using test::CommandRun;

class AnalyzeCommandTest : public ::testing::Test {
 protected:
  CommandRun Run(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"--data-dir", (root_ / "data").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::RunApp(argv);
  }

  // Eight seconds of clicks every half second, from 2 s on, at 48 kHz stereo.
  fs::path ClickSong() {
    AudioClip clip;
    clip.sampleRate = 48000;
    clip.channels = 2;
    clip.samples.assign(8 * 48000 * 2, 0.f);
    for (int k = 0; k < 12; ++k) {
      const int at = 96000 + k * 24000 + k * 131;
      for (int i = 0; i < 480; ++i) {
        const float v = 0.6f * std::exp(-i / 60.f) * std::sin(i * 0.9f);
        clip.samples[2 * (at + i)] = v;
        clip.samples[2 * (at + i) + 1] = v;
      }
    }
    const fs::path path = root_ / "clicks.wav";
    EXPECT_TRUE(WriteAudioFile(clip, path, AudioFileFormat::Wav16, nullptr));
    return path;
  }

  test::ScopedTempDir dir_{"vt-analyze-cmd"};
  const fs::path root_ = dir_.path();
};

TEST_F(AnalyzeCommandTest, JsonCarriesEveryBandInTheGamesFrames) {
  const CommandRun run = Run({"analyze", ClickSong().string(), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"sampleRate\":48000,\"channels\":2,\"seconds\":", 0), 0u) << run.out.substr(0, 80);
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_TRUE(json["sampleRate"].is_number_integer());
  EXPECT_DOUBLE_EQ(json["seconds"].get<double>(), 8.0);
  EXPECT_EQ(json["totalFrames"].get<int>(), (8 * 48000 + 1469) / 1470);
  const auto& onsets = json["onsets"];
  ASSERT_EQ(onsets.size(), 4u);
  for (const char* band : {"low", "mid", "high", "all"}) {
    ASSERT_TRUE(onsets.contains(band)) << band;
    for (const auto& onset : onsets[band]) {
      ASSERT_TRUE(onset["frame"].is_number_integer());
      ASSERT_TRUE(onset["rank"].is_number_integer());
      EXPECT_GE(onset["rank"].get<int>(), 1);
      EXPECT_TRUE(onset["strength"].is_number());
      // The time is the attack's; the frame is the one whose start is nearest it.
      EXPECT_NEAR(onset["time"].get<double>(), onset["frame"].get<int>() * 1470.0 / 48000, 735.0 / 48000 + 1e-6);
    }
  }
  ASSERT_EQ(onsets["all"].size(), 12u);
  for (int k = 0; k < 12; ++k) {
    EXPECT_NEAR(onsets["all"][k]["frame"].get<int>(), (96000 + k * 24131 + 735) / 1470, 1) << k;
    EXPECT_NEAR(onsets["all"][k]["time"].get<double>(), (96000 + k * 24131) / 48000.0, 0.004) << k;
  }
  EXPECT_TRUE(json["tempo"].is_number());
  ASSERT_TRUE(json["grid"].is_object());
  for (const char* key : {"beats", "downbeats"}) EXPECT_TRUE(json["grid"][key].is_array()) << key;
  EXPECT_EQ(json["grid"]["beatsPerBar"].get<int>(), 4);
}

TEST_F(AnalyzeCommandTest, TextListsTheSongAndItsOnsets) {
  const CommandRun run = Run({"analyze", ClickSong().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* fragment : {"sample rate: 48000", "channels: 2", "seconds: 8.000", "total frames: 262", "all: 12 onsets"}) {
    EXPECT_NE(run.out.find(fragment), std::string::npos) << fragment;
  }
  EXPECT_TRUE(run.out.find("\ntempo: ") != std::string::npos || run.out.find("beat grid: none") != std::string::npos)
      << "the grid, or word that there is none";
}

TEST_F(AnalyzeCommandTest, UnreadableFilesExitWithOneAndAMessage) {
  std::ofstream(root_ / "fake.mp3") << "not music";
  for (const fs::path& path : {root_ / "fake.mp3", root_ / "missing.ogg"}) {
    for (const char* command : {"analyze", "chart"}) {
      SCOPED_TRACE(std::string(command) + " " + path.filename().string());
      const CommandRun run = Run({command, path.string()});
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_TRUE(run.out.empty()) << run.out;
      EXPECT_NE(run.err.find(path.filename().string()), std::string::npos) << run.err;
    }
  }
}

TEST_F(AnalyzeCommandTest, ChartProposalIsAChartTheGameReads) {
  const fs::path song = ClickSong();
  std::size_t previous = 0;
  for (const char* mode : {"0", "3"}) {
    const CommandRun run = Run({"chart", song.string(), "--mode", mode});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const SongNodeData chart(run.out.substr(0, run.out.find('\n')));
    ASSERT_GT(chart.GetListNodeCount(), 0) << run.out;
    EXPECT_GE(static_cast<std::size_t>(chart.GetListNodeCount()), previous);
    previous = chart.GetListNodeCount();
  }
  EXPECT_NE(Run({"chart", song.string(), "--mode", "4"}).exitCode, 0);
}

}  // namespace
}  // namespace vt
