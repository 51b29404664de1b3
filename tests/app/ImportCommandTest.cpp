// Runs the built `vantorel import` in a temporary data dir.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/LocalSongsFormat.h"
#include "music/SongFiles.h"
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
  EXPECT_NE(run.out.find("added: \"b.wav\""), std::string::npos) << run.out;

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
  EXPECT_EQ(run.out, "[{\"title\":\"Alpha\",\"url\":\"file://" + a + "\",\"point\":0,\"star\":0},{\"title\":\"b.wav\",\"url\":\"file://" + b +
                         "\",\"point\":0,\"star\":0}]\n");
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
