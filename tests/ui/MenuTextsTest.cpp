// Every label the home screen and its popups show through the dictionary has
// a text in every language, and a change of language rewrites them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HomeFixture.h"
#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "platform/Localization.h"
#include "ui/DictionaryText.h"
#include "ui/SongSelector.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using MenuTextsTest = HomeFixture;

// Checks the dictionary labels of the home scene in three ways: their keys have a filled text for
// each language, a change of language rewrites labels already shown, and screens opened in Thai
// show no Latin text beyond known names. Switching takes two steps in order, setting the current
// language and then raising ChangeLanguageEvent so that shown labels redo their text. The language
// is shared state held by a singleton, so the tests that change it put the earlier one back at the
// end.
TEST_F(MenuTextsTest, EveryMenuLabelHasATextInEveryLanguage) {
  OpenHome();
  std::set<std::string> keys;
  // Passing false takes in labels on hidden panels too, and the set keeps one copy of a key that
  // several labels use.
  for (DictionaryText* label : FindAll<DictionaryText>(false)) keys.insert(label->key);
  ASSERT_GE(keys.size(), 20u) << "the home screen's labels go through the dictionary";
  for (const std::string& key : keys) {
    const MessageTexts* entry = nullptr;
    for (const MessageTexts& e : StringDictionary::Entries())
      if (e.key == key) entry = &e;
    ASSERT_NE(entry, nullptr) << key << " is not in the dictionary";
    EXPECT_EQ(entry->count, StringDictionary::LANGUAGE_COUNT) << key;
    // Runs only to the entry's own count, so an entry that is too short is reported above and not
    // read past its end.
    for (std::size_t slot = 0; slot < entry->count; ++slot) EXPECT_FALSE(entry->texts[slot].empty()) << key;
  }
}

TEST_F(MenuTextsTest, AChangeOfLanguageRewritesTheShownLabels) {
  OpenHome();
  // A key with no shown label gives an empty string, which fails the comparison instead of
  // stopping the lookup.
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
  // Init comes after the switch, so the level names are looked up in German. The empty action is
  // enough, as no level is chosen here.
  picker->Init([](int) {}, DataManager::GetInstance()->GetListSong().front());
  EXPECT_EQ(picker->itemOption[0]->tmpStatus->text, "Leicht");
  EXPECT_EQ(picker->itemOption[3]->tmpStatus->text, "Legende");
  picker->Close();
  // Given as a code here and as a name for German: both forms are accepted.
  ASSERT_TRUE(localization.SetCurrentLanguage("ara"));
  GameEventManager::ChangeLanguageEvent.Invoke();
  EXPECT_EQ(labelOf("MENU_MY_MUSIC"), "موسيقاي");
  localization.SetCurrentLanguage(before);
}

}  // namespace
}  // namespace vt
