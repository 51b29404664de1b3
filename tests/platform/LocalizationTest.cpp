/*
 * Checks how a language name is resolved, selected, stored and used to translate scene texts.
 * Localization is driven through its public calls, with RecordingStorage in place of the
 * persistent store where a test must see what was read or written. The preferences test goes
 * through PlayerPrefs instead, which is shared by the whole process, so it opens an in-memory
 * store before and after.
 */
#include "platform/Localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

// Keeps the language name in memory only. The optional counter belongs to the test and must
// outlive the storage; with nullptr, writes go uncounted.
class RecordingStorage final : public LanguageStorage {
 public:
  explicit RecordingStorage(std::string stored, int* writes = nullptr)
      : stored_(std::move(stored)), writes_(writes) {}
  std::string ReadLanguage() override { return stored_; }
  void WriteLanguage(const std::string& name) override {
    stored_ = name;
    if (writes_) ++*writes_;
  }

 private:
  std::string stored_;
  int* writes_;
};

TEST(Localization, RecognisesLanguageNamesSystemNamesAndRegions) {
  Localization loc;
  struct Case {
    const char* asked;
    const char* selects;  // nullptr: not a known language
  };
  // Several spellings lead to one entry: "zh-TW" and "ChineseTraditional" both give "Chinese
  // (Traditional)", and a region code may use a hyphen or an underscore. The result is the list's
  // own name, so "Arabic" comes back as "ara".
  const Case cases[] = {
      {"English", "English"},
      {"Vietnamese", "Vietnamese"},
      {"Arabic", "ara"},
      {"ara", "ara"},
      {"Chinese", "Chinese (Simplified)"},
      {"ChineseSimplified", "Chinese (Simplified)"},
      {"Chinese (Simplified)", "Chinese (Simplified)"},
      {"ChineseTraditional", "Chinese (Traditional)"},
      {"Chinese (Traditional)", "Chinese (Traditional)"},
      {"zh-TW", "Chinese (Traditional)"},
      {"zh-SG", "Chinese (Simplified)"},
      {"Portuguese (Brazil)", "Portuguese"},
      {"pt-BR", "Portuguese"},
      {"Portuguese2", "Portuguese2"},
      {"SpanishLatin", "SpanishLatin"},
      {"en_GB", "English"},
      {"Thai", "Thai"},
      {"Klingon", nullptr},
      {"Indonesian", nullptr},
      {"german", nullptr},  // names are matched with their case
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const auto found = loc.FindLanguage(c.asked);
    if (c.selects) {
      // Fatal, because the next line dereferences the optional.
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, c.selects);
      EXPECT_TRUE(loc.HasLanguage(c.asked));
    } else {
      EXPECT_FALSE(found.has_value());
      EXPECT_FALSE(loc.HasLanguage(c.asked));
    }
  }
}

TEST(Localization, ListsTheSeventeenLanguagesInSlotOrder) {
  const auto& list = DefaultLanguageList();
  ASSERT_EQ(list.size(), 17u);
  EXPECT_EQ(list.front().name, "English");
  EXPECT_EQ(list[1].name, "Vietnamese");
  EXPECT_EQ(list[2].name, "ara");
  EXPECT_EQ(list.back().name, "Thai");
  std::set<std::string> names, nativeNames;
  for (const auto& language : list) {
    EXPECT_FALSE(language.nativeName.empty()) << language.name;
    names.insert(language.name);
    nativeNames.insert(language.nativeName);
  }
  // A set drops duplicates, so equal sizes prove that no name occurs twice.
  EXPECT_EQ(names.size(), list.size());
  EXPECT_EQ(nativeNames.size(), list.size());
}

TEST(Localization, DisabledLanguagesDoNotMatch) {
  Localization loc;
  ASSERT_TRUE(loc.SetLanguageEnabled("German", false));
  EXPECT_FALSE(loc.HasLanguage("German"));
  // The region code resolves to German too, so disabling the language has to close that way in as
  // well.
  EXPECT_FALSE(loc.HasLanguage("de-AT"));
  EXPECT_FALSE(loc.SetCurrentLanguage("German"));
  EXPECT_EQ(loc.CurrentLanguage(), "English");
}

TEST(Localization, StoresTheChoiceAndTellsListenersOnChangeOnly) {
  int writes = 0;
  auto storage = std::make_unique<RecordingStorage>("", &writes);
  // Taken before the move hands ownership to loc; the pointer is good only while loc lives.
  auto* raw = storage.get();
  Localization loc(DefaultLanguageList(), std::move(storage));
  EXPECT_EQ(loc.CurrentLanguage(), "English");

  std::vector<std::string> told;
  const auto id = loc.AddChangeListener([&](const std::string& name) { told.push_back(name); });
  EXPECT_TRUE(loc.SetCurrentLanguage("Arabic"));
  EXPECT_EQ(loc.CurrentLanguage(), "ara");
  EXPECT_EQ(raw->ReadLanguage(), "ara");
  EXPECT_TRUE(loc.SetCurrentLanguage("ara"));  // same language: nothing to tell
  {
    ScopedLogCapture log;
    EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
    EXPECT_TRUE(log.Contains("Klingon"));
  }
  EXPECT_EQ(loc.CurrentLanguage(), "ara");
  loc.RemoveChangeListener(id);
  EXPECT_TRUE(loc.SetCurrentLanguage("Korean"));
  // Korean is absent because the listener was removed before that change.
  EXPECT_EQ(told, std::vector<std::string>{"ara"});
  // One write for "ara" and one for "Korean"; the repeated choice and the unknown name write
  // nothing.
  EXPECT_EQ(writes, 2);
}

TEST(Localization, ReadsTheStoredChoiceAndIgnoresUnknownOnes) {
  Localization known(DefaultLanguageList(), std::make_unique<RecordingStorage>("Japanese"));
  EXPECT_EQ(known.CurrentLanguage(), "Japanese");
  // Starts before the next Localization is built, so a message logged during construction is
  // caught.
  ScopedLogCapture log;
  Localization unknown(DefaultLanguageList(), std::make_unique<RecordingStorage>("Elvish"));
  EXPECT_EQ(unknown.CurrentLanguage(), "English");
  EXPECT_TRUE(log.Contains("Elvish"));
}

TEST(Localization, TranslatesSceneTextsWithEnglishThenKeyFallback) {
  const auto file = std::filesystem::path(testing::TempDir()) / "scene_texts.json";
  {
    // The inner scope closes the stream, which flushes the text to disk before LoadSceneTexts
    // reads it.
    std::ofstream out(file);
    out << R"({"btn_play": {"English": "PLAY", "German": "SPIELEN"},
               "lbl_only_en": {"English": "Settings"},
               "broken": "not a table"})";
  }
  Localization loc;
  ScopedLogCapture log;
  // The "broken" entry holds a string where a table belongs, and the load must still succeed.
  ASSERT_TRUE(loc.LoadSceneTexts(file));
  EXPECT_EQ(loc.Translate("btn_play"), "PLAY");
  ASSERT_TRUE(loc.SetCurrentLanguage("German"));
  EXPECT_EQ(loc.Translate("btn_play"), "SPIELEN");
  EXPECT_EQ(loc.Translate("lbl_only_en"), "Settings");
  EXPECT_EQ(loc.Translate("missing_key"), "missing_key");
  EXPECT_TRUE(log.Contains("missing_key"));
  EXPECT_FALSE(loc.LoadSceneTexts(file.string() + ".absent"));
}

TEST(Localization, PrefsStorageKeepsTheChoiceUnderItsOwnKey) {
  PlayerPrefs::OpenInMemory();
  {
    Localization loc(DefaultLanguageList(), MakePrefsLanguageStorage());
    ASSERT_TRUE(loc.SetCurrentLanguage("ChineseTraditional"));
  }
  EXPECT_EQ(PlayerPrefs::GetString(Localization::CURRENT_LANGUAGE_KEY), "Chinese (Traditional)");
  // The choice must already be saved, not just set in memory.
  EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
  // A second object over the same store plays the part of the next program start.
  Localization next(DefaultLanguageList(), MakePrefsLanguageStorage());
  EXPECT_EQ(next.CurrentLanguage(), "Chinese (Traditional)");
  // Replaces the store so that later tests don't find this choice.
  PlayerPrefs::OpenInMemory();
}

}  // namespace
}  // namespace vt
