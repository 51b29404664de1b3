// Runs the built `vantorel texts` in a temporary data dir.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/StringDictionary.h"
#include "support/RunCommand.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

using test::CommandRun;

class TextsCommandTest : public testing::Test {
 protected:
  // Runs `vantorel --data-dir DIR ARGS...` without a shell.
  CommandRun App(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"--data-dir", (root_.path() / "data").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::RunApp(argv);
  }

  test::ScopedTempDir root_{"vt-texts-cmd"};
};

TEST_F(TextsCommandTest, ReadsKeysInAChosenLanguageWithTheFallbacks) {
  struct Case {
    const char* language;
    const char* key;
    std::string expected;
  };
  const Case cases[] = {
      {"Vietnamese", "STRING_304", StringDictionary::Get("STRING_304", "Vietnamese")},
      {"German", "STRING_304",
       "In this mode, the nodes are created automatically. Sometimes they will not be perfect."},
      {"Arabic", "STRING_105", StringDictionary::Get("STRING_105", "ara")},
      {"Korean", "STRING_503", "Please check your internet connection!"},
      {"English", "STRING_107", "Not enough gold. You need "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.key);
    const CommandRun run = App({"texts", "--language", c.language, "--key", c.key});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.expected + "\n");
  }
  EXPECT_EQ(App({"texts", "--language", "Klingon"}).exitCode, 2);
  EXPECT_EQ(App({"texts", "--key", "STRING_999"}).exitCode, 2);
}

TEST_F(TextsCommandTest, TheChosenLanguageIsStoredForLaterRuns) {
  const CommandRun set = App({"texts", "--set-language", "ChineseTraditional"});
  ASSERT_EQ(set.exitCode, 0) << set.err;
  EXPECT_EQ(set.out, "Chinese (Traditional)\n");
  const CommandRun stored = App({"prefs", "get", "currentlanguage"});
  EXPECT_EQ(stored.out, "Chinese (Traditional)\n") << stored.err;
  // The first start keeps the choice rather than taking the system's language.
  EXPECT_EQ(App({"prefs", "get", "languagefirstsetup"}).out, "0\n");

  const CommandRun all = App({"texts"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  const auto json = nlohmann::json::parse(all.out);
  EXPECT_EQ(json.size(), StringDictionary::Entries().size() + 1);
  EXPECT_EQ(json["STRING_051"], "Vantorel");
  EXPECT_EQ(json["STRING_113"], StringDictionary::Get("STRING_113", "Chinese (Traditional)"));

  const auto languages = nlohmann::json::parse(App({"texts", "--languages"}).out);
  ASSERT_EQ(languages.size(), StringDictionary::LANGUAGE_COUNT);
  for (const auto& language : languages) {
    EXPECT_EQ(language["current"].get<bool>(), language["name"] == "Chinese (Traditional)");
  }
  EXPECT_EQ(App({"texts", "--set-language", "Elvish"}).exitCode, 2);
  EXPECT_EQ(App({"prefs", "get", "currentlanguage"}).out, "Chinese (Traditional)\n");
}

}  // namespace
}  // namespace vt
