#include "core/StringDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

class StringDictionaryTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    ASSERT_TRUE(Localization::GetInstance().SetCurrentLanguage("English"));
  }
  void TearDown() override {
    Localization::GetInstance().SetCurrentLanguage("English");
    PlayerPrefs::OpenInMemory();
  }
  static void Use(const char* language) {
    ASSERT_TRUE(Localization::GetInstance().SetCurrentLanguage(language)) << language;
  }
};

const MessageTexts& EntryOf(std::string_view key) {
  const auto entries = StringDictionary::Entries();
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const MessageTexts& e) { return e.key == key; });
  EXPECT_NE(it, entries.end()) << key;
  return *it;
}

TEST_F(StringDictionaryTest, SlotTableSelectsEachLanguageAndEnglishOtherwise) {
  struct Case {
    const char* language;
    std::size_t slot;
  };
  const Case cases[] = {
      {"English", 0},     {"Vietnamese", 1},          {"ara", 2},
      {"Chinese", 3},     {"Chinese (Simplified)", 3}, {"Chinese (Traditional)", 4},
      {"German", 5},      {"Hindi", 6},               {"Japanese", 7},
      {"Korean", 8},      {"Malay", 9},               {"French", 10},
      {"Portuguese", 11}, {"Portuguese2", 12},        {"Russian", 13},
      {"SpanishLatin", 14}, {"Spanish", 15},          {"Thai", 16},
      // Not in the table: exact, case-sensitive names only.
      {"Arabic", 0}, {"ChineseSimplified", 0}, {"german", 0}, {"Klingon", 0}, {"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringDictionary::SlotOf(c.language), c.slot) << c.language;
  }
}

TEST_F(StringDictionaryTest, EveryLanguageOfTheComponentReadsItsOwnSlot) {
  const auto& languages = DefaultLanguageList();
  ASSERT_EQ(languages.size(), StringDictionary::LANGUAGE_COUNT);
  const auto& entry = EntryOf("STRING_105");
  for (std::size_t slot = 0; slot < languages.size(); ++slot) {
    SCOPED_TRACE(languages[slot].name);
    EXPECT_EQ(StringDictionary::SlotOf(languages[slot].name), slot);
    Use(languages[slot].name.c_str());
    EXPECT_EQ(StringDictionary::STRING_105(), entry.texts[slot]);
    // What a device reports selects the same texts.
    for (const auto& systemName : languages[slot].systemNames) {
      Use(systemName.c_str());
      EXPECT_EQ(StringDictionary::STRING_105(), entry.texts[slot]) << systemName;
    }
  }
}

TEST_F(StringDictionaryTest, EnglishTextsAreExact) {
  using Read = std::function<std::string()>;
  const std::pair<Read, std::string_view> cases[] = {
      {StringDictionary::STRING_015, "You've collected this "},
      {StringDictionary::STRING_050, "This reward collected"},
      {StringDictionary::STRING_052, "The best music game for your computer."},
      {StringDictionary::STRING_102, " Gold"},
      {StringDictionary::STRING_103, " Cash"},
      {StringDictionary::STRING_104, "GREAT! You collected "},
      {StringDictionary::STRING_105, "Out of turn !"},
      {StringDictionary::STRING_106, "Not enough spins"},
      {StringDictionary::STRING_107, "Not enough gold. You need "},
      {StringDictionary::STRING_113, "Please check your Network Connection."},
      {StringDictionary::STRING_120, "You already own "},
      {StringDictionary::STRING_121, "Change to "},
      {StringDictionary::STRING_300, "BEGINNER"},
      {StringDictionary::STRING_301, "AMATEUR"},
      {StringDictionary::STRING_302, "PROFESSIONAL"},
      {StringDictionary::STRING_303, "SUPER STAR"},
      {StringDictionary::STRING_304,
       "In this mode, the nodes are created automatically. Sometimes they will not be perfect."},
      {StringDictionary::STRING_501, "New Item:"},
      {StringDictionary::STRING_502, "Equip Now ?"},
      {StringDictionary::STRING_503, "Please check your internet connection!"},
      {StringDictionary::STRING_510, "Got :"},
      {StringDictionary::STRING_511, ". Do you use it ? "},
      {StringDictionary::STRING_512,
       "To play your song, the game needs to read it from your computer's storage. After you close this "
       "message, it asks for that permission."},
      {StringDictionary::STRING_513,
       "The game still cannot read your music files. Allow it to read your music folder in your "
       "computer's settings, then try again."},
      {StringDictionary::STRING_514, "PERMISSION REQUEST FAILED"},
      {StringDictionary::STRING_515, "PERMISSION NEEDED"},
  };
  // Menu labels, read by key.
  const std::pair<std::string_view, std::string_view> labels[] = {
      {"MENU_ALERT", "Alert"},
      {"MENU_ALL_SONGS", "ALL SONGS"},
      {"MENU_BEST", "BEST"},
      {"MENU_CANCEL", "CANCEL"},
      {"MENU_CHOOSE_MODE", "CHOOSE YOUR MODE"},
      {"MENU_CLICK_TO_DOWNLOAD", "Click to download"},
      {"MENU_DAILY", "DAILY"},
      {"MENU_LANGUAGE", "Language"},
      {"MENU_LEVEL_TITLE", "NEON PILOT"},
      {"MENU_LOADING_SONG", "Loading song…"},
      {"MENU_MODE_ALL", "All"},
      {"MENU_MODE_EASY", "Easy"},
      {"MENU_MODE_HARD", "Hard"},
      {"MENU_MODE_LEGEND", "Legend"},
      {"MENU_MODE_NORMAL", "Normal"},
      {"MENU_MUSIC", "Music"},
      {"MENU_MY_MUSIC", "MY MUSIC"},
      {"MENU_OFF", "OFF"},
      {"MENU_OK", "OK"},
      {"MENU_ON", "ON"},
      {"MENU_PIANO", "PIANO"},
      {"MENU_PLAY", "PLAY"},
      {"MENU_POPULAR", "POPULAR"},
      {"MENU_QUESTS", "QUESTS"},
      {"MENU_RANKING", "RANKING"},
      {"MENU_RATE_US", "RATE US"},
      {"MENU_ROCK", "ROCK"},
      {"MENU_SETTINGS", "SETTINGS"},
      {"MENU_SHOP", "SHOP"},
      {"MENU_SPIN", "SPIN"},
      {"MENU_TAGLINE", "STEER · SHOOT · RIDE THE BEAT"},
      {"MENU_TRADITIONAL", "TRADITIONAL"},
      {"MENU_VIBRATION", "Vibration"},
      {"QUIT", "QUIT"},
      {"QUIT_ASK", "Quit Vantorel?"},
      {"SETTINGS_AUDIO_OFFSET", "Audio offset"},
      {"SETTINGS_CALIBRATE", "CALIBRATE"},
      {"SETTINGS_EFFECTS_VOLUME", "Effects volume"},
      {"SETTINGS_FULLSCREEN", "Fullscreen"},
      {"SETTINGS_MUSIC_VOLUME", "Music volume"},
      {"SETTINGS_WINDOW_SIZE", "Window size"},
  };
  // The shop, avatar and free-gold screens' labels, read by key.
  const std::pair<std::string_view, std::string_view> screenLabels[] = {
      {"SHOP_AVATAR_TITLE", "AVATAR"},
      {"SHOP_EQUIPPED", "EQUIPPED"},
      {"SHOP_FREE_GOLD", "FREE GOLD"},
      {"SHOP_FREE_GOLD_HINT", "Each video gives 150 to 300 gold"},
      {"SHOP_GOLD_PICKED", "Gold picked up"},
      {"SHOP_RENAME", "RENAME"},
      {"SHOP_REWARD_ONLY", "From rewards"},
      {"SHOP_TAB_AIRCRAFT", "AIRCRAFT"},
      {"SHOP_TAB_NODES", "NODE SKINS"},
      {"SHOP_TITLE", "SHOP"},
      {"SHOP_VIDEO", "VIDEO"},
      {"SHOP_VIDEOS_LEFT", "Videos left today"},
      {"SHOP_WATCH_VIDEO", "WATCH A VIDEO"},
  };
  ScopedLogCapture log;
  for (const auto& [read, english] : cases) EXPECT_EQ(read(), english);
  for (const auto& [key, english] : labels) EXPECT_EQ(StringDictionary::Get(key), english) << key;
  for (const auto& [key, english] : screenLabels) EXPECT_EQ(StringDictionary::Get(key), english);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "an accessor names a key the table lacks";
  EXPECT_EQ(StringDictionary::STRING_051, "Vantorel");
  // Every message (the STRING_ keys; the screens' labels are read by key) has its accessor.
  const auto entries = StringDictionary::Entries();
  EXPECT_EQ(static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
                                                   [](const MessageTexts& e) { return e.key.starts_with("STRING_"); })),
            std::size(cases));
}

TEST_F(StringDictionaryTest, TheReminderAndRatePromptTextsReadInEnglish) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"NOTIFY_BODY", "Let's continue to conquer new songs and receive attractive gifts!"},
      {"NOTIFY_SUBTITLE", "Hey you!"},
      {"RATE_LATER", "LATER"},
      {"RATE_PROMPT", "Enjoying the game? Click a star to rate it."},
      {"RATE_STORE_FAILED", "The store page could not be opened. You can rate the game later from the settings."},
      {"RATE_TITLE", "RATE VANTOREL"},
  };
  ScopedLogCapture log;
  for (const auto& [key, english] : cases) EXPECT_EQ(StringDictionary::Get(key, "English"), english) << key;
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(StringDictionaryTest, StoredLanguageCountsFollowTheKeys) {
  for (const auto& entry : StringDictionary::Entries()) {
    const std::string_view key = entry.key;
    const bool label = key.starts_with("VT_");
    const std::size_t expected = label ? 17 : key == "STRING_304" ? 2 : key >= "STRING_500" ? 1 : 17;
    EXPECT_EQ(entry.count, expected) << key;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::size_t LeadingBlanks(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsBlank(text[n])) ++n;
  return n;
}

std::size_t TrailingBlanks(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsBlank(text[text.size() - 1 - n])) ++n;
  return n;
}

// Menu words that several languages write as English does (loanwords, names).
const std::set<std::string_view> kSameWordInSomeLanguages = {
    "MENU_OK",   "MENU_PIANO", "MENU_POPULAR",   "MENU_RANKING",      "MENU_ROCK",
    "MENU_SHOP", "MENU_VIBRATION", "VT_UI_MEDAL_BRONZE", "VT_UI_MEDAL_GOLD", "VT_UI_PRIZE_AVATAR"};

// A counted text's forms ("one|other"); a text that is not counted is its only form.
std::vector<std::string_view> FormsOf(std::string_view text) {
  std::vector<std::string_view> forms;
  for (std::size_t bar; (bar = text.find('|')) != std::string_view::npos; text.remove_prefix(bar + 1))
    forms.push_back(text.substr(0, bar));
  forms.push_back(text);
  return forms;
}

TEST_F(StringDictionaryTest, TranslationsAreRealAndKeepWhatCallersGlueOn) {
  for (const auto& entry : StringDictionary::Entries()) {
    // Every form is checked against the English form for many ("songs"); a
    // form for one or two may say the number in words ("Revive once").
    const std::string_view english = FormsOf(entry.texts[0]).back();
    for (std::size_t slot = 1; slot < entry.count; ++slot) {
      const std::vector<std::string_view> forms = FormsOf(entry.texts[slot]);
      if (!kSameWordInSomeLanguages.contains(entry.key)) {
        EXPECT_NE(forms.back(), english) << entry.key << " slot " << slot << ": an English copy, not a translation";
      }
      for (std::size_t f = 0; f < forms.size(); ++f) {
      const std::string_view text = forms[f];
      const bool numberInWords = f + 1 < forms.size() && text.find("{0}") == std::string_view::npos;
      SCOPED_TRACE(std::string(entry.key) + " slot " + std::to_string(slot) + " form " + std::to_string(f));
      ASSERT_FALSE(text.empty());
      // Amounts and titles are concatenated right at the edges.
      EXPECT_EQ(LeadingBlanks(text), LeadingBlanks(english)) << "[" << text << "]";
      EXPECT_EQ(TrailingBlanks(text), TrailingBlanks(english)) << "[" << text << "]";
      for (const char* mark : {"{", "}", "%", "<", ">", "\""}) {
        const auto wanted = std::count(english.begin(), english.end(), mark[0]) - (numberInWords && mark[0] == '{') -
                            (numberInWords && mark[0] == '}');
        EXPECT_EQ(std::count(text.begin(), text.end(), mark[0]), wanted)
            << "placeholder or tag '" << mark << "' in [" << text << "]";
      }
      EXPECT_EQ(text.find("  "), std::string_view::npos) << "double blank in [" << text << "]";
      // Each value mark of the English, and no other, so Format fills them all.
      for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string mark = {'{', digit, '}'};
        const bool inEnglish = english.find(mark) != std::string_view::npos && !(numberInWords && digit == '0');
        EXPECT_EQ(text.find(mark) != std::string_view::npos, inEnglish) << mark << " in [" << text << "]";
      }
      }
    }
  }
}

TEST_F(StringDictionaryTest, ShortKeysFallBackToEnglish) {
  Use("Vietnamese");
  EXPECT_EQ(StringDictionary::STRING_304(), EntryOf("STRING_304").texts[1]);
  EXPECT_NE(StringDictionary::STRING_304(), EntryOf("STRING_304").texts[0]);
  EXPECT_EQ(StringDictionary::STRING_503(), "Please check your internet connection!");
  for (const char* language : {"German", "Thai", "ara", "Chinese (Traditional)"}) {
    Use(language);
    EXPECT_EQ(StringDictionary::STRING_304(), EntryOf("STRING_304").texts[0]) << language;
    EXPECT_EQ(StringDictionary::STRING_503(), "Please check your internet connection!") << language;
    EXPECT_EQ(StringDictionary::STRING_515(), "PERMISSION NEEDED") << language;
  }
}

TEST_F(StringDictionaryTest, ChineseNamesReadTheSimplifiedSlotAndReadsAreNotCached) {
  const auto& entry = EntryOf("STRING_113");
  Use("Chinese");
  EXPECT_EQ(StringDictionary::STRING_113(), entry.texts[3]);
  Use("Chinese (Simplified)");
  EXPECT_EQ(StringDictionary::STRING_113(), entry.texts[3]);
  Use("Chinese (Traditional)");
  EXPECT_EQ(StringDictionary::STRING_113(), entry.texts[4]);
  Use("Russian");
  EXPECT_EQ(StringDictionary::STRING_113(), entry.texts[13]);
}

TEST_F(StringDictionaryTest, NamesOutsideTheTableReadEnglishForEveryKey) {
  for (const auto& entry : StringDictionary::Entries()) {
    for (const char* language : {"Arabic", "Indonesian", "english", ""}) {
      // (A counted text reads its last form: FormatCount picks the others.)
      EXPECT_EQ(StringDictionary::Get(entry.key, language), FormsOf(entry.texts[0]).back()) << entry.key;
    }
  }
}

TEST_F(StringDictionaryTest, DetectLanguageFallsBackToTheFirstEntry) {
  const std::string_view twoTexts[] = {"hello", "xin chào"};
  Use("Thai");
  EXPECT_EQ(StringDictionary::DetectLanguage(twoTexts), "hello");
  Use("Vietnamese");
  EXPECT_EQ(StringDictionary::DetectLanguage(twoTexts), "xin chào");
  ScopedLogCapture log;
  EXPECT_EQ(StringDictionary::DetectLanguage({}), "");
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(StringDictionaryTest, FormatPutsTheValuesWhereEachLanguageHasItsMarks) {
  struct Case {
    const char* language;
    const char* key;
    std::vector<std::string_view> values;
    std::string expected;
  };
  const Case cases[] = {
      {"English", "VT_UI_VERSUS_WINS", {"3", "7"}, "Versus 3 won of 7"},
      // Japanese and Hindi name the matches before the wins.
      {"Japanese", "VT_UI_VERSUS_WINS", {"3", "7"}, "対戦: 7戦3勝"},
      {"Hindi", "VT_UI_VERSUS_WINS", {"3", "7"}, "मुकाबले: 7 में से 3 जीते"},
      {"German", "VT_UI_LEAGUE_NEED", {"1,000"}, "Du brauchst 1,000 Gold für die Liga."},
      // A value that looks like a mark is put in as it is, not read again.
      {"English", "VT_UI_POINTS", {"{1}"}, "Points: {1}"},
      // A mark without a value stays, so the missing value shows.
      {"English", "VT_UI_LEAGUE_NEXT", {"Rook"}, "Next: Rook · stake {1}"},
      // A text without marks reads as it is.
      {"French", "VT_UI_PAUSED", {"x"}, "PAUSE"},
  };
  for (const Case& c : cases) {
    Use(c.language);
    std::string out;
    switch (c.values.size()) {
      case 1: out = StringDictionary::Format(c.key, {c.values[0]}); break;
      default: out = StringDictionary::Format(c.key, {c.values[0], c.values[1]}); break;
    }
    EXPECT_EQ(out, c.expected) << c.language << " " << c.key;
  }
}

TEST_F(StringDictionaryTest, UnknownKeyShowsItsNameAndLogs) {
  ScopedLogCapture log;
  EXPECT_EQ(StringDictionary::Get("STRING_999"), "STRING_999");
  EXPECT_TRUE(log.Contains("STRING_999"));
}

}  // namespace
}  // namespace vt
