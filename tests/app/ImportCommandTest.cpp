// Runs the built `vantorel import` in a temporary data dir.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/LocalSongsFormat.h"
#include "music/SongFiles.h"
#include "platform/audio/AudioWriter.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using testing::SongFiles;

using test::CommandRun;

class ImportCommandTest : public ::testing::Test {
 protected:
  // Runs `vantorel --data-dir DIR ARGS...` without a shell.
  CommandRun Run(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"--data-dir", (files.dir() / "data").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::RunApp(argv);
  }
  SongFiles files;
};

TEST_F(ImportCommandTest, ImportsEachFileAndNamesEachFailure) {
  const std::string a = files.TaggedWav("a.wav", "Alpha");
  const std::string b = files.Wav("b.wav");
  CommandRun run = Run({"import", a, b});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("added: \"Alpha\" (file://" + a + ")"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("added: \"b\""), std::string::npos) << run.out;

  // The same file again is already in; a non-audio file and a title clash are not.
  const std::string text = files.Text("c.mp3", std::string(300, 'x'));
  const std::string clash = files.TaggedWav("d.wav", "Alpha", 2205, 880.f);
  run = Run({"import", a, text, clash});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("already imported: \"Alpha\""), std::string::npos) << run.out;
  EXPECT_NE(run.err.find(text + ": c.mp3 is not an audio file"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(clash + ": the title \"Alpha\" is already used by file://" + a), std::string::npos)
      << run.err;

  // What the game will list: two records, in import order.
  run = Run({"prefs", "get", "localsongsdata"});
  // With what their tags say: the tagged one's artist, both lengths (0.1 s).
  EXPECT_EQ(run.out, "[{\"title\":\"Alpha\",\"url\":\"file://" + a +
                         "\",\"point\":0,\"star\":0,\"artist\":\"Artist\",\"length\":100},{\"title\":\"b\",\"url\":\"file://" +
                         b + "\",\"point\":0,\"star\":0,\"length\":100}]\n");
}

// Frames of MPEG audio with random payloads whose sample rate changes from
// frame to frame: they open and scan like a song, and do not decode.
std::string FramesOfChangingFormats(int count) {
  std::string bytes;
  std::uint32_t seed = 7;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < count; ++i) {
    const int rateIndex = static_cast<int>(next() >> 16) % 3;  // 44.1, 48 or 32 kHz
    const int length = 144 * 128000 / (rateIndex == 0 ? 44100 : rateIndex == 1 ? 48000 : 32000);
    bytes += {'\xFF', '\xFB', static_cast<char>(0x90 | rateIndex << 2), '\x64'};
    for (int k = 4; k < length; ++k) bytes += static_cast<char>(next() >> 24);
  }
  return bytes;
}

TEST_F(ImportCommandTest, WhatImportPrintsIsShownNotObeyedAndWhatWouldNotPlayIsRefused) {
  const std::string coloured = files.Wav("\x1b[31mred\x07.wav");
  const std::string garbage = files.Text("garbage.mp3", FramesOfChangingFormats(2000));
  const std::string fifo = (files.dir() / "pipe.mp3").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const CommandRun run = Run({"import", coloured, garbage, fifo});
  EXPECT_EQ(run.exitCode, 1);
  // The title shows control bytes as blanks (dropped at its ends), the file name escaped.
  EXPECT_NE(run.out.find("added: \"[31mred\" (file://"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("/\\x1b[31mred\\x07.wav)"), std::string::npos) << run.out;
  EXPECT_EQ((run.out + run.err).find('\x1b'), std::string::npos) << "a raw escape reached the terminal";
  EXPECT_NE(run.err.find("garbage.mp3 is damaged"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("pipe.mp3 is a named pipe"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("not supported"), std::string::npos) << run.err;
  const std::string listed = Run({"prefs", "get", "localsongsdata"}).out;
  EXPECT_EQ(listed.find("garbage.mp3"), std::string::npos) << "a file that would not play was listed: " << listed;
}

TEST_F(ImportCommandTest, TheMp3DecodersOwnNotesGoToTheLogNotTheTerminal) {
  AudioClip tone;
  tone.sampleRate = 44100;
  tone.channels = 1;
  tone.samples.resize(44100 * 4);
  for (std::size_t i = 0; i < tone.samples.size(); ++i) tone.samples[i] = 0.4f * std::sin(0.0627f * i);
  const fs::path song = files.dir() / "song.mp3";
  std::string error;
  if (!WriteAudioFile(tone, song, AudioFileFormat::Mp3, &error)) GTEST_SKIP() << "no mp3 writer: " << error;
  // Junk in the middle makes the length header wrong, which libmpg123 remarks on.
  std::ifstream in(song, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  bytes.insert(bytes.size() / 2, std::string(bytes.size(), '\x55'));
  std::ofstream(song, std::ios::binary | std::ios::trunc) << bytes;

  const CommandRun run = Run({"import", song.string()});
  EXPECT_EQ(run.err.find("Warning:"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Note:"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("[src/libmpg123"), std::string::npos) << run.err;
}

TEST_F(ImportCommandTest, ImportsFromProcessesRunningAtOnceAreAllKept) {
  constexpr int kProcesses = 4;
  constexpr int kFilesEach = 8;
  std::vector<std::vector<std::string>> songs(kProcesses);
  for (int p = 0; p < kProcesses; ++p)
    for (int i = 0; i < kFilesEach; ++i)
      songs[p].push_back(files.Wav("p" + std::to_string(p) + "-" + std::to_string(i) + ".wav", 441));

  std::vector<std::string> failures(kProcesses + 1);
  std::vector<std::thread> loops;
  for (int p = 0; p < kProcesses; ++p) {
    loops.emplace_back([&, p] {
      for (const std::string& file : songs[p]) {
        const CommandRun run = Run({"import", file});
        if (run.exitCode != 0) failures[p] += file + ": " + run.err;
      }
    });
  }
  // Settings saved by yet another process meanwhile do not touch the list.
  loops.emplace_back([&] {
    for (int i = 0; i < kFilesEach; ++i) {
      const CommandRun run = Run({"prefs", "set", "p_gold", "int", std::to_string(i)});
      if (run.exitCode != 0) failures[kProcesses] += run.err;
    }
  });
  for (auto& loop : loops) loop.join();
  for (const auto& failure : failures) EXPECT_EQ(failure, "");

  const CommandRun stored = Run({"prefs", "get", "localsongsdata"});
  const auto list = ReadLocalSongs(stored.out);
  ASSERT_TRUE(list) << stored.out;
  std::vector<std::string> missing;
  for (const auto& group : songs)
    for (const std::string& file : group) {
      const bool listed = std::any_of(list->begin(), list->end(),
                                      [&](const LocalItemInfo& item) { return item.url == "file://" + file; });
      if (!listed) missing.push_back(file);
    }
  EXPECT_TRUE(missing.empty()) << missing.size() << " of " << kProcesses * kFilesEach << " imports lost, first "
                               << missing.front();
  EXPECT_EQ(list->size(), static_cast<std::size_t>(kProcesses * kFilesEach));
}

// One import is one change of the store: killed at any sync it has listed
// every file with the collection counting each, or none of them.
TEST_F(ImportCommandTest, AnImportKilledAtAnySyncListsAllItsFilesOrNone) {
  std::vector<std::string> args = {"import"};
  for (int i = 0; i < 4; ++i) args.push_back(files.Wav("k" + std::to_string(i) + ".wav", 441));
  int kills = 0;
  for (int sync = 1; sync < 50; ++sync) {
    SCOPED_TRACE("killed at sync " + std::to_string(sync));
    const fs::path data = files.dir() / ("data-" + std::to_string(sync));
    std::vector<std::string> argv = {"--data-dir", data.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const CommandRun run = test::RunApp(argv, {{"VANTOREL_STORE_FAULT", "kill-at-sync:" + std::to_string(sync)}});
    const CommandRun listed = test::RunApp({"--data-dir", data.string(), "prefs", "get", "localsongsdata"});
    const CommandRun counted = test::RunApp({"--data-dir", data.string(), "prefs", "get", "collectsong2"});
    const auto list = ReadLocalSongs(listed.out.empty() ? "[]" : listed.out);
    ASSERT_TRUE(list) << listed.out;
    const std::size_t count = counted.exitCode == 0 ? std::stoul(counted.out) : 0;
    EXPECT_TRUE(list->empty() || list->size() == 4u) << list->size() << " of 4 files listed";
    EXPECT_EQ(count, list->size()) << "the collection counts what is listed";
    if (run.exitCode != -1) {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(list->size(), 4u);
      break;
    }
    ++kills;
  }
  EXPECT_GT(kills, 0) << "the import never synced";
}

TEST_F(ImportCommandTest, RelativePathsAreRecordedInFull) {
  files.Wav("rel.wav");
  const fs::path before = fs::current_path();
  fs::current_path(files.dir());
  CommandRun run = Run({"import", "rel.wav"});
  fs::current_path(before);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("(file://" + (fs::canonical(files.dir()) / "rel.wav").string() + ")"), std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace vt
