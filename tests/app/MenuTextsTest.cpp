// Every label the home screen and its popups show through the dictionary has
// a text in every language, a change of language rewrites them, and in a
// language written without Latin letters no screen shows English.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HomeFixture.h"
#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "platform/Localization.h"
#include "core/PlayerInfo.h"
#include "data/NameLibrary.h"
#include "support/ShownTexts.h"
#include "ui/ChampionLeagueUI.h"
#include "ui/DictionaryText.h"
#include "ui/FindOpponentUI.h"
#include "data/MusicGenre.h"
#include "ui/ManagerUI.h"
#include "ui/PanelCore.h"
#include "ui/RecordsUI.h"
#include "ui/SongSelector.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using MenuTextsTest = HomeFixture;

TEST_F(MenuTextsTest, EveryMenuLabelHasATextInEveryLanguage) {
  OpenHome();
  std::set<std::string> keys;
  for (DictionaryText* label : FindAll<DictionaryText>(false)) keys.insert(label->key);
  ASSERT_GE(keys.size(), 20u) << "the home screen's labels go through the dictionary";
  for (const std::string& key : keys) {
    const MessageTexts* entry = nullptr;
    for (const MessageTexts& e : StringDictionary::Entries())
      if (e.key == key) entry = &e;
    ASSERT_NE(entry, nullptr) << key << " is not in the dictionary";
    EXPECT_EQ(entry->count, StringDictionary::LANGUAGE_COUNT) << key;
    for (std::size_t slot = 0; slot < entry->count; ++slot) EXPECT_FALSE(entry->texts[slot].empty()) << key;
  }
}

TEST_F(MenuTextsTest, AChangeOfLanguageRewritesTheShownLabels) {
  OpenHome();
  auto labelOf = [this](const std::string& key) -> std::string {
    for (DictionaryText* label : FindAll<DictionaryText>())  // shown ones; the others redo it when shown
      if (label->key == key) return label->gameObject()->GetComponent<UiText>()->text;
    return "";
  };
  EXPECT_EQ(labelOf("MENU_SETTINGS"), "SETTINGS");
  Localization& localization = Localization::GetInstance();
  const std::string before = localization.CurrentLanguage();
  ASSERT_TRUE(localization.SetCurrentLanguage("German"));
  GameEventManager::ChangeLanguageEvent.Invoke();
  EXPECT_EQ(labelOf("MENU_SETTINGS"), "OPTIONEN");
  EXPECT_EQ(labelOf("MENU_ALL_SONGS"), "ALLE SONGS");
  // The mode picker names the levels in the language too.
  auto* picker = FindAll<SongSelector>(false).front();
  picker->Init([](int) {}, DataManager::GetInstance()->GetListSong().front());
  EXPECT_EQ(picker->itemOption[0]->tmpStatus->text, "Leicht");
  EXPECT_EQ(picker->itemOption[3]->tmpStatus->text, "Legende");
  picker->Close();
  ASSERT_TRUE(localization.SetCurrentLanguage("ara"));
  GameEventManager::ChangeLanguageEvent.Invoke();
  EXPECT_EQ(labelOf("MENU_MY_MUSIC"), "موسيقاي");
  localization.SetCurrentLanguage(before);
}

// The names the home screens show as they are: songs, singers, items,
// players, the languages' own names.
std::vector<std::string> HomeNames() {
  std::vector<std::string> names = {PlayerInfo::StoredName()};
  DataManager* dm = DataManager::GetInstance();
  for (SongItemInfo* song : dm->GetListSong()) names.insert(names.end(), {song->title, song->singer});
  for (auto* item : dm->GetListAirCraft()) names.push_back(item->title);
  for (auto* item : dm->GetListSkinNode()) names.push_back(item->title);
  for (auto* item : dm->GetListTheme()) names.push_back(item->title);
  for (auto* item : dm->GetListAvatar()) names.push_back(item->title);
  for (const LanguageInfo& language : Localization::GetInstance().Languages()) names.push_back(language.nativeName);
  for (const std::string& name : NameLibrary::Library()) names.push_back(name);
  return names;
}

TEST_F(MenuTextsTest, NoHomeScreenShowsEnglishInALanguageWithoutLatinLetters) {
  Localization& localization = Localization::GetInstance();
  const std::string before = localization.CurrentLanguage();
  ASSERT_TRUE(localization.SetCurrentLanguage("Thai"));
  GameEventManager::ChangeLanguageEvent.Invoke();
  OpenHome();
  const std::vector<std::string> names = HomeNames();
  std::vector<std::string> english;
  auto look = [&](const std::string& screen) {
    for (const std::string& t : test::LatinTextsShown(session_->engine(), names)) english.push_back(screen + " " + t);
  };
  look("song list");
  ManagerUI* ui = ManagerUI::GetInstance();
  ASSERT_NE(ui, nullptr);
  ui->Back();
  Step(2);
  look("title");
  for (PanelCore* panel : ui->Panels) {
    if (!panel || panel == ui->currPanel) continue;
    panel->gameObject()->SetActive(true);
    Step(30);
    look(panel->gameObject()->name);
    panel->gameObject()->SetActive(false);
    Step(1);
  }
  // The match screens as their buttons open them, filled in.
  SongItemInfo* song = DataManager::GetInstance()->GetListSong().front();
  auto* versus = FindAll<FindOpponentUI>(false).front();
  versus->Open(song, 0);
  Step(30);
  look("versus");
  versus->gameObject()->SetActive(false);
  auto* league = FindAll<ChampionLeagueUI>(false).front();
  league->Show();
  Step(30);
  look("league");
  league->gameObject()->SetActive(false);
  auto* records = FindAll<RecordsUI>(false).front();
  records->Show();
  Step(30);
  look("records");
  records->gameObject()->SetActive(false);
  auto* picker = FindAll<SongSelector>(false).front();
  picker->Init([](int) {}, song);
  Step(30);
  look("mode picker");
  localization.SetCurrentLanguage(before);
  std::string lines;
  for (const std::string& e : english) lines += "\n  " + e;
  EXPECT_TRUE(english.empty()) << english.size() << " English texts:" << lines;
}

// The same after a switch of language while home is shown (the settings'
// language buttons): nothing drawn before the switch stays English.
TEST_F(MenuTextsTest, ALiveSwitchOfLanguageLeavesNoEnglishOnTheScreens) {
  Localization& localization = Localization::GetInstance();
  const std::string before = localization.CurrentLanguage();
  OpenHome();
  GameEventManager::GenreSelectEvent.Invoke(static_cast<int>(MusicGenre::MyMusic));
  Step(2);
  GameEventManager::GenreSelectEvent.Invoke(static_cast<int>(MusicGenre::All));
  Step(2);
  ManagerUI* ui = ManagerUI::GetInstance();
  ASSERT_NE(ui, nullptr);
  for (PanelCore* panel : ui->Panels)  // every panel built and shown once in English
    if (panel && panel != ui->currPanel && panel->gameObject()->name != "MusicMapUIPnl") {
      panel->gameObject()->SetActive(true);
      Step(2);
      panel->gameObject()->SetActive(false);
    }
  ASSERT_TRUE(localization.SetCurrentLanguage("Thai"));
  GameEventManager::ChangeLanguageEvent.Invoke();
  Step(2);
  std::vector<std::string> names = HomeNames();
  // The own-music how-to names file types and a command, in Latin letters in every language.
  for (const char* word : {"vantorel import FILE", "mp3", "wav", "flac", "ogg", "opus"}) names.push_back(word);
  std::vector<std::string> english;
  auto look = [&](const std::string& screen) {
    for (const std::string& t : test::LatinTextsShown(session_->engine(), names)) english.push_back(screen + " " + t);
  };
  look("song list");
  GameEventManager::GenreSelectEvent.Invoke(static_cast<int>(MusicGenre::MyMusic));
  Step(2);
  look("my music");
  for (PanelCore* panel : ui->Panels) {
    if (!panel || panel == ui->currPanel || panel->gameObject()->name == "MusicMapUIPnl") continue;
    panel->gameObject()->SetActive(true);
    Step(30);
    look(panel->gameObject()->name);
    panel->gameObject()->SetActive(false);
    Step(1);
  }
  localization.SetCurrentLanguage(before);
  std::string lines;
  for (const std::string& e : english) lines += "\n  " + e;
  EXPECT_TRUE(english.empty()) << english.size() << " English texts:" << lines;
}

}  // namespace
}  // namespace vt
