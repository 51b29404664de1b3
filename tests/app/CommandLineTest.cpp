// The `vantorel` command line as a newcomer types it, run on the built game:
// wrong usages exit 2 and failures 1, each with one line on stderr that names
// the command, says what is wrong and what to do; options given before a
// command's name are that command's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Starts the built program once per command line and checks its exit code, output and error text.
// The runs of one test share a temporary data folder, and a new test gets a new one, so gold,
// settings and other saved state begin empty. Wrong usages and failures go through tables whose
// rows give the arguments, the start of the error line and a text it must contain. The one test
// outside the fixture calls the argument reordering directly, without starting the program.
class CommandLineTest : public ::testing::Test {
 protected:
  // Puts the test's data folder in front of the arguments: {"prefs", "dump"} runs as --data-dir,
  // the folder, prefs, dump. A test that needs --data-dir somewhere else has to call RunApp
  // itself.
  test::CommandRun Run(std::vector<std::string> args, const test::CommandEnv& env = {}) {
    args.insert(args.begin(), {"--data-dir", dir_.path().string()});
    return test::RunApp(args, env);
  }
  // One line "vantorel COMMAND: WHAT — WHAT TO DO" that starts with `start`
  // and names `names`.
  static void ExpectOneLine(const test::CommandRun& run, const std::string& start, const std::string& names) {
    // Searching backwards from position 0 can match only at the very beginning, so this is a
    // "starts with" test.
    EXPECT_EQ(run.err.rfind(start, 0), 0u) << "the line names its command first";
    EXPECT_NE(run.err.find(names), std::string::npos);
    EXPECT_NE(run.err.find(" — "), std::string::npos) << "what to do follows the dash";
    // The first newline must also be the last character, which rules out a second line as well as
    // a missing line end.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
    EXPECT_EQ(run.err.find(VT_APP_PATH), std::string::npos) << "no path of the binary";
  }
  test::ScopedTempDir dir_{"vt-command-line"};
};

TEST_F(CommandLineTest, AWrongUsageExitsTwoWithOneLineSayingWhatToDo) {
  struct Case {
    std::vector<std::string> args;
    const char* start;  // the line's start: the command it is about
    const char* names;  // what is wrong, or where to look
  };
  // Each row must be wrong in one way only, since the line has to name that mistake. In the rows
  // that begin with an option, the expected start still names the command that comes after it. A
  // level that does not exist is blamed on --level, but a real one without a song file, as in
  // `autoplay --level hard`, points to --file.
  const Case cases[] = {
      {{"nosuchcommand"}, "vantorel: ", "vantorel help"},
      {{"autoplay", "--no-such-option"}, "vantorel autoplay: ", "--no-such-option"},
      {{"--fullscreen", "autoplay"}, "vantorel autoplay: ", "--fullscreen"},
      {{"autoplay", "--bot"}, "vantorel autoplay: ", "--bot"},
      {{"--screenshot", "x.png", "texts"}, "vantorel texts: ", "--screenshot"},
      {{"play", "--mode", "7"}, "vantorel play: ", "--mode"},
      {{"play", "--level", "nope"}, "vantorel play: ", "--level"},
      {{"autoplay", "--level", "nope"}, "vantorel autoplay: ", "--level"},
      {{"autoplay", "--level", "hard"}, "vantorel autoplay: ", "--file"},
      {{"play", "--song", "1", "--mode", "2", "--level", "hard"}, "vantorel play: ", "--level"},
      {{"play", "--song", "1", "--file", "x.mp3"}, "vantorel play: ", "--file"},
      {{"autoplay", "--file", "x.mp3", "--mode", "1"}, "vantorel autoplay: ", "--mode"},
      {{"autoplay", "--trace", "t.json", "--song", "2"}, "vantorel autoplay: ", "--trace"},
      {{"play", "--song", "999"}, "vantorel play: ", "vantorel catalogue"},
      {{"autoplay", "--song", "999"}, "vantorel autoplay: ", "vantorel catalogue"},
      {{"download", "one"}, "vantorel download: ", "SONG_ID"},
      {{"prefs"}, "vantorel prefs: ", "get, set, dump"},
      {{"prefs", "get"}, "vantorel prefs get: ", "KEY"},
      {{"prefs", "set", "k", "bool", "1"}, "vantorel prefs set: ", "int, float or string"},
      {{"texts", "--language", "Klingon"}, "vantorel texts: ", "--languages"},
      {{"help", "nosuchcommand"}, "vantorel help: ", "vantorel help"},
  };
  for (const Case& c : cases) {
    const test::CommandRun run = Run(c.args);
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    // ExpectOneLine does not print the error text, so the trace adds it, with the arguments, to a
    // failure in this round of the loop.
    SCOPED_TRACE(line + "→ " + run.err);
    EXPECT_EQ(run.exitCode, 2);
    // A wrong usage must be refused before the command prints any result.
    EXPECT_EQ(run.out, "");
    ExpectOneLine(run, c.start, c.names);
  }
}

TEST_F(CommandLineTest, AFailureExitsOneWithOneLineSayingWhatToDo) {
  struct Case {
    std::vector<std::string> args;
    const char* start;
    const char* names;
  };
  // These command lines are well formed but cannot be carried out, hence 1 and not 2. The spin and
  // the stake fail because a new data folder holds no gold, so nothing here may earn some first.
  // Folders cannot be made under /proc, even by root, which makes the --out rows fail for every
  // user.
  const Case cases[] = {
      {{"play", "--file", "/nonexistent.mp3"}, "vantorel play: ", "/nonexistent.mp3"},
      {{"download", "9999"}, "vantorel download: ", "vantorel catalogue"},
      {{"prefs", "get", "nosuchkey"}, "vantorel prefs get: ", "vantorel prefs dump"},
      {{"spin", "--gold"}, "vantorel spin: ", "costs 300 gold and you have 0"},
      {{"versus", "--song", "1", "--stake", "100"}, "vantorel versus: ", "stake less"},
      {{"art", "--out", "/proc/no-such-folder"}, "vantorel art: ", "--out"},
      {{"icon", "--out", "/proc/no-such-folder"}, "vantorel icon: ", "--out"},
  };
  for (const Case& c : cases) {
    const test::CommandRun run = Run(c.args);
    SCOPED_TRACE(c.args.front() + " → " + run.err);
    EXPECT_EQ(run.exitCode, 1);
    ExpectOneLine(run, c.start, c.names);
  }
}

TEST_F(CommandLineTest, WithoutItsContentTheGameSaysWhereItLookedAndWhatToDo) {
  // Only a path: the folder is never created, and the message must repeat it in full.
  const fs::path nowhere = dir_.path() / "no-content";
  for (const char* command : {"catalogue", "play", "autoplay"}) {
    const test::CommandRun run = Run({command}, {{"VANTOREL_ASSETS", nowhere.string()}});
    SCOPED_TRACE(run.err);
    EXPECT_EQ(run.exitCode, 1);
    ExpectOneLine(run, std::string("vantorel ") + command + ": ",
                  "the game's content is not installed in " + nowhere.string() +
                      " — reinstall, or set VANTOREL_ASSETS");
  }
  // Content whose songs were never built stops the game too, and says so on the terminal.
  const fs::path noSongs = dir_.path() / "no-songs";
  // This one does exist but is empty, so the command gets past a missing folder and fails on the
  // songs instead.
  fs::create_directories(noSongs);
  for (const char* command : {"catalogue", "daily"}) {
    const test::CommandRun run = Run({command}, {{"VANTOREL_GENERATED", noSongs.string()}});
    SCOPED_TRACE(run.err);
    EXPECT_EQ(run.exitCode, 1);
    // Two fragments are looked for here rather than a single line, so the rest of the message may
    // vary.
    EXPECT_NE(run.err.find("is broken"), std::string::npos);
    EXPECT_NE(run.err.find("build the songs first"), std::string::npos);
  }
  // What needs none of it still works: the build draws the icon before any content is installed.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"icon", "--out", (dir_.path() / "icons").string()},
                                               std::vector<std::string>{"prefs", "dump"}}) {
    const test::CommandRun run = Run(args, {{"VANTOREL_ASSETS", nowhere.string()}});
    EXPECT_EQ(run.exitCode, 0) << args.front() << ": " << run.err;
  }
}

TEST_F(CommandLineTest, OptionsBeforeTheCommandAreTheCommands) {
  // Seed and length are fixed so that two runs of the same song can be compared by their whole
  // output.
  const std::vector<std::string> after = {"autoplay", "--song", "4", "--mode", "3", "--seed", "7", "--seconds", "20"};
  const test::CommandRun direct = Run(after);
  // Only the song and the mode stand in front; the seed and the length stay behind, so options
  // from both sides must be joined.
  const test::CommandRun before = Run({"--song", "4", "--mode", "3", "autoplay", "--seed", "7", "--seconds", "20"});
  const test::CommandRun firstSong = Run({"autoplay", "--seed", "7", "--seconds", "20"});
  ASSERT_EQ(direct.exitCode, 0) << direct.err;
  ASSERT_EQ(before.exitCode, 0) << before.err;
  EXPECT_EQ(before.out, direct.out);
  // Guards the comparison above: if song and mode were ignored in both places, those two outputs
  // would be equal as well.
  EXPECT_NE(firstSong.out, direct.out) << "song 4 at mode 3 is not the first song at mode 0";
  // `--data-dir` stays the game's, wherever it is given.
  const test::CommandRun late = test::RunApp({"autoplay", "--song", "4", "--mode", "3", "--seed", "7", "--seconds",
                                              "20", "--data-dir", (dir_.path() / "late").string()});
  EXPECT_EQ(late.out, direct.out) << late.err;
  // The folder's existence shows that the late option was really used and not just accepted.
  EXPECT_TRUE(fs::exists(dir_.path() / "late"));
}

// The parser is passed in because only it knows which options take a value: --quit-after uses up
// the next word, while --fullscreen does not.
TEST(MoveOptionsAfterCommandTest, OptionsBeforeTheCommandFollowItAndTheGamesOwnStay) {
  CLI::App app;
  // One string serves both options, as the test compares only the order of the words and not the
  // parsed values.
  std::string text;
  bool flag = false;
  app.add_option("--data-dir", text);
  app.add_option("--quit-after", text);
  app.add_flag("--fullscreen", flag);
  app.add_subcommand("calibrate");
  // Options in this list keep their place before the command, along with their values.
  const std::vector<std::string> stay = {"--data-dir"};
  // In the second row, --data-dir and d stay in front, calibrate moves up behind them, and
  // --fullscreen and --quit-after=3 follow in their old order, ahead of the --x that was already
  // there. In the rows where nothing may move, the two lists are the same.
  const struct {
    std::vector<std::string> args, moved;
  } cases[] = {
      {{"--quit-after", "3", "calibrate"}, {"calibrate", "--quit-after", "3"}},
      {{"--data-dir", "d", "--fullscreen", "--quit-after=3", "calibrate", "--x"},
       {"--data-dir", "d", "calibrate", "--fullscreen", "--quit-after=3", "--x"}},
      // A value that names a command is the option's value, not the command.
      {{"--quit-after", "calibrate"}, {"--quit-after", "calibrate"}},
      {{"--data-dir", "d", "calibrate"}, {"--data-dir", "d", "calibrate"}},
      // No command, or an option the parser does not know first: left for the parser to judge.
      {{"--quit-after", "3"}, {"--quit-after", "3"}},
      {{"--unknown", "--quit-after", "3", "calibrate"}, {"--unknown", "--quit-after", "3", "calibrate"}},
      {{"--quit-after", "3", "--", "calibrate"}, {"--quit-after", "3", "--", "calibrate"}},
  };
  for (const auto& c : cases) EXPECT_EQ(MoveOptionsAfterCommand(app, c.args, stay), c.moved);
}

TEST_F(CommandLineTest, HelpListsTheCommandsAndEachCommandsOptions) {
  const test::CommandRun all = Run({"help"});
  EXPECT_EQ(all.exitCode, 0);
  // The line break, two spaces and the space behind the name match a command's own row in the
  // list, not a mention of it in some description.
  for (const char* command : {"play", "autoplay", "catalogue", "prefs", "help"})
    EXPECT_NE(all.out.find(std::string("\n  ") + command + " "), std::string::npos) << command << "\n" << all.out;
  const test::CommandRun play = Run({"help", "play"});
  EXPECT_EQ(play.exitCode, 0);
  EXPECT_NE(play.out.find("Usage: vantorel play"), std::string::npos) << play.out;
  EXPECT_NE(play.out.find("--song"), std::string::npos);
  // Help has three spellings, and all must print the same text; the first result serves as the
  // model for the other two.
  EXPECT_EQ(Run({"play", "--help"}).out, play.out);
  EXPECT_EQ(Run({"--help", "play"}).out, play.out) << "--help before the command is the command's";
  const test::CommandRun get = Run({"help", "prefs", "get"});
  EXPECT_EQ(get.exitCode, 0) << get.err;
  // The same holds one level down, where the command's name is two words.
  EXPECT_EQ(get.out, Run({"prefs", "get", "--help"}).out);
  const test::CommandRun wrong = Run({"help", "prefs", "nosuch"});
  EXPECT_EQ(wrong.exitCode, 2);
  // Compared in full, because the line must join both words into one name and point to the help of
  // `prefs`, the last part that does exist.
  EXPECT_EQ(wrong.err, "vantorel help: there is no command \"prefs nosuch\" — `vantorel help prefs` lists the commands\n");
}

}  // namespace
}  // namespace vt
