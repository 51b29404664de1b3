// Runs the built `vantorel prefs` in a temporary data dir.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

using test::CommandRun;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PrefsCommandTest : public ::testing::Test {
 protected:
  // Runs `vantorel --data-dir DIR prefs ARGS...` without a shell.
  CommandRun Prefs(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"--data-dir", dataDir_.string(), "prefs"};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::RunApp(argv);
  }

  nlohmann::json Dump() {
    CommandRun run = Prefs({"dump"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
  }

  test::ScopedTempDir root_{"vt-prefs-cmd"};
  const fs::path dataDir_ = root_.path() / "data";
};

TEST_F(PrefsCommandTest, SetValuesReadBackThroughGetAndDump) {
  struct Case {
    const char* key;
    const char* type;
    const char* value;
    const char* printed;
    nlohmann::json json;
  };
  const Case cases[] = {
      {"p_gold", "int", "1200", "1200", 1200},
      {"debt", "int", "-2147483648", "-2147483648", -2147483648LL},
      {"valuesensitive", "float", "0.1", "0.1", 0.1},
      {"big", "float", "-2.5e3", "-2500", -2500.0},
      {"p_name", "string", "Ana Lê", "Ana Lê", "Ana Lê"},
      {"dashes", "string", "--not-an-option", "--not-an-option", "--not-an-option"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    std::vector<std::string> args = {"set", c.key, c.type};
    if (std::string(c.value).rfind("--", 0) == 0) args.push_back("--");
    args.push_back(c.value);
    CommandRun set = Prefs(args);
    ASSERT_EQ(set.exitCode, 0) << set.err;
    CommandRun get = Prefs({"get", c.key});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, std::string(c.printed) + "\n");
  }
  EXPECT_TRUE(fs::exists(dataDir_ / "settings.db"));

  nlohmann::json dump = Dump();
  ASSERT_EQ(dump.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(dump[c.key]["type"], c.type);
    EXPECT_EQ(dump[c.key]["value"], c.json);
  }
}

TEST_F(PrefsCommandTest, BadTypeOrValueExitsTwoAndLeavesTheStoreUnchanged) {
  ASSERT_EQ(Prefs({"set", "p_gold", "int", "50"}).exitCode, 0);
  const nlohmann::json before = Dump();
  const std::vector<std::vector<std::string>> cases = {
      {"int", "12x"},  {"int", "99999999999"}, {"int", "-2147483649"}, {"int", ""},    {"int", "1.5"},
      {"float", "abc"}, {"float", "1e999"},    {"float", "2,5"},        {"bool", "1"}, {"Int", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0] + " " + c[1]);
    CommandRun run = Prefs({"set", "p_gold", c[0], c[1]});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(run.err.empty());
    EXPECT_TRUE(run.out.empty());
    run = Prefs({"set", "newkey", c[0], c[1]});
    EXPECT_EQ(run.exitCode, 2);
  }
  EXPECT_EQ(Dump(), before);
}

TEST_F(PrefsCommandTest, MessagesNameTheProblem) {
  EXPECT_NE(Prefs({"set", "k", "int", "12x"}).err.find("\"12x\" is not a whole decimal number"), std::string::npos);
  EXPECT_NE(Prefs({"set", "k", "int", "3000000000"}).err.find("out of range"), std::string::npos);
  EXPECT_NE(Prefs({"set", "k", "bool", "1"}).err.find("use int, float or string"), std::string::npos);
}

TEST_F(PrefsCommandTest, GetOfAMissingKeyExitsOne) {
  CommandRun run = Prefs({"get", "p_gold"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("p_gold"), std::string::npos);
  EXPECT_TRUE(run.out.empty());
}

TEST_F(PrefsCommandTest, DumpOfAFreshStoreIsAnEmptyObject) {
  EXPECT_EQ(Dump(), nlohmann::json::object());
}

TEST_F(PrefsCommandTest, DamagedStoreIsKeptAsideAndTheCommandCarriesOn) {
  fs::create_directories(dataDir_);
  { std::ofstream(dataDir_ / "settings.db") << "scribbled over by something else entirely"; }
  CommandRun run = Prefs({"set", "p_gold", "int", "5"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("damaged"), std::string::npos);
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(dataDir_)) {
    if (entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) {
      ++aside;
      EXPECT_EQ(Slurp(entry.path()), "scribbled over by something else entirely");
    }
  }
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(Prefs({"get", "p_gold"}).out, "5\n");
}

// What `prefs get` says matches what the store holds: a stored string is
// printed whole, and a store that cannot be opened is not called empty.
TEST_F(PrefsCommandTest, GetSaysWhatIsStoredOrWhyItCannotBeRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& dataDir)> prepare;
    int exitCode;
    std::string out;
    const char* errFragment;
    const char* errMustNotHave;
  };
  const Case cases[] = {
      {"string holding a NUL byte",
       [](const fs::path& dataDir) {
         KeyValueStore store(dataDir / "settings.db");
         store.SetString("p_key", std::string("before\0after", 12));
         ASSERT_TRUE(store.Save());
       },
       0, std::string("before\0after\n", 13), "", nullptr},
      // A write-ahead log that cannot be opened (a folder stands in its
      // place) keeps the stored values out of reach, as a read-only data
      // folder does.
      {"store that cannot be opened",
       [](const fs::path& dataDir) {
         {
           KeyValueStore store(dataDir / "settings.db");
           store.SetString("p_key", "kept");
           ASSERT_TRUE(store.Save());
         }
         fs::create_directories(dataDir / "settings.db-wal");
       },
       1, "", "cannot be opened", "no value is stored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    c.prepare(dataDir_);
    CommandRun run = Prefs({"get", "p_key"});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.err.find(c.errFragment), std::string::npos) << run.err;
    if (c.errMustNotHave) {
      EXPECT_EQ(run.err.find(c.errMustNotHave), std::string::npos) << run.err;
    }
  }
}

// A data folder the player may read but not write (a backup, a share): the
// stored values are read, and a change says it cannot be saved. Root passes
// every permission check, so as root the command runs as the user nobody.
TEST_F(PrefsCommandTest, AReadOnlyDataFolderIsReadButNotWritten) {
  {
    KeyValueStore store(dataDir_ / "settings.db");
    store.SetString("p_key", "kept");
    store.SetInt("p_gold", 7);
    ASSERT_TRUE(store.Save());
  }
  std::vector<std::string> runAs;
  if (geteuid() == 0) {
    if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv";
    runAs = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  fs::permissions(root_.path(), fs::perms(0755));
  for (const auto& entry : fs::directory_iterator(dataDir_)) fs::permissions(entry.path(), fs::perms(0444));
  fs::permissions(dataDir_, fs::perms(0555));
  auto prefs = [&](const std::vector<std::string>& args) {
    std::vector<std::string> argv = runAs;
    argv.insert(argv.end(), {VT_APP_PATH, "--data-dir", dataDir_.string(), "prefs"});
    argv.insert(argv.end(), args.begin(), args.end());
    return test::RunCommand(argv);
  };

  CommandRun run = prefs({"get", "p_key"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "kept\n");
  run = prefs({"get", "p_gold"});
  EXPECT_EQ(run.out, "7\n") << run.err;
  run = prefs({"get", "p_absent"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("no value is stored"), std::string::npos) << run.err;
  run = prefs({"set", "p_gold", "int", "9"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("could not save"), std::string::npos) << run.err;

  fs::permissions(dataDir_, fs::perms(0755));
  EXPECT_EQ(Prefs({"get", "p_gold"}).out, "7\n") << "the refused change left the store as it was";
}

}  // namespace
}  // namespace vt
