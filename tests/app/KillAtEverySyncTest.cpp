// Each command, killed at every sync of the store in turn (the store's fault
// point): each player action it makes is stored whole or not at all, so the
// profiles left behind are only the ones between its actions: as before, as
// after a whole run, and for a play as after its start (the stake, the song
// started), never a mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using Profile = std::map<std::string, PrefsValue>;

struct Action {
  const char* name;
  std::vector<std::vector<std::string>> setup;  // commands run before, unkilled
  std::vector<std::string> command;
  std::size_t actions;  // the player actions the command makes, one after another
};

test::CommandRun RunIn(const fs::path& dir, std::vector<std::string> args, const test::CommandEnv& env = {}) {
  args.insert(args.begin(), {"--data-dir", dir.string()});
  return test::RunApp(args, env);
}

Profile Stored(const fs::path& dir) { return KeyValueStore(dir / "settings.db").Values(); }

std::string Differences(const Profile& a, const Profile& b) {
  std::string keys;
  for (const auto& [key, value] : a)
    if (!b.count(key) || b.at(key) != value) keys += " " + key;
  for (const auto& [key, value] : b)
    if (!a.count(key)) keys += " " + key;
  return keys;
}

// A fresh data folder brought to the action's starting point.
Profile Prepare(const fs::path& dir, const Action& action) {
  for (const auto& step : action.setup) EXPECT_EQ(RunIn(dir, step).exitCode, 0);
  return Stored(dir);
}

TEST(KillAtEverySyncTest, AnActionIsStoredWholeOrNotAtAll) {
  const std::vector<std::string> gold = {"prefs", "set", "p_gold", "int", "1000"};
  const std::vector<std::string> started = {"spin", "--json"};  // a first start's own writes, done before
  const Action actions[] = {
      {"spin paid in gold", {gold, started}, {"spin", "--gold", "--seed", "5"}, 1},
      {"spin on a free video", {gold, started}, {"spin", "--video", "--seed", "9"}, 1},
      {"daily collect", {gold, started}, {"daily", "--collect"}, 1},
      {"versus match", {gold, started}, {"versus", "--song", "1", "--mode", "0", "--stake", "100", "--seed", "7"}, 2},
      // The start, then the record with the end's counters and the reward
      // tracks' progress.
      {"play to the last heart", {gold, started}, {"autoplay", "--song", "1", "--mode", "0", "--skill", "0.2", "--seed", "7"}, 2},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    Profile after;
    {
      test::ScopedTempDir dir("vt-kill-whole");
      Prepare(dir.path(), action);
      ASSERT_EQ(RunIn(dir.path(), action.command).exitCode, 0);
      after = Stored(dir.path());
    }
    int kills = 0;
    std::vector<Profile> seen;  // distinct profiles a kill left, before and after included
    for (int sync = 1; sync < 400; ++sync) {
      SCOPED_TRACE("killed at sync " + std::to_string(sync));
      test::ScopedTempDir dir("vt-kill-at");
      const Profile before = Prepare(dir.path(), action);
      ASSERT_NE(before, after) << "the action changes nothing";
      if (seen.empty()) seen = {before, after};
      const auto run = RunIn(dir.path(), action.command, {{"VANTOREL_STORE_FAULT", "kill-at-sync:" + std::to_string(sync)}});
      const Profile now = Stored(dir.path());
      if (run.exitCode != -1) {  // -1: ended by a signal
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(now, after) << "differs in" << Differences(now, after);
        break;
      }
      ++kills;
      if (std::find(seen.begin(), seen.end(), now) != seen.end()) continue;
      seen.push_back(now);
      EXPECT_LE(seen.size(), action.actions + 1)
          << "a profile between actions: from before:" << Differences(now, before)
          << "; from after:" << Differences(now, after);
    }
    EXPECT_GT(kills, 0) << "the action never synced";
  }
}

}  // namespace
}  // namespace vt
