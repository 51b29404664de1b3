// A player switches the game to German in the settings of the game's window,
// then plays: the song list, the pause panel, the revive panel and the end
// panel read German, and the records screen too.
#include <gtest/gtest.h>

#include <string>

#include "WindowScript.h"
#include "core/StringDictionary.h"
#include "ingame/GameManager.h"
#include "ingame/NoteController.h"
#include "platform/Localization.h"
#include "rewards/EndGameUI.h"
#include "rewards/ReviveUI.h"
#include "ui/GameUI.h"
#include "ui/RecordsUI.h"
#include "ui/SettingUIPanel.h"
#include "ui/SongSelector.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

class LanguageWindowTest : public WindowScriptTest {
 protected:
  void TearDown() override {
    Localization::GetInstance().SetCurrentLanguage("English");
    WindowScriptTest::TearDown();
  }
  GameObject* Named(const char* name) {
    GameObject* found = nullptr;
    session_->engine().ForEachObject([&](GameObject& o) {
      if (!found && o.activeInHierarchy() && o.name == name) found = &o;
    });
    return found;
  }
  // The text of a shown object's child path, or "" when it is not shown.
  std::string TextOf(GameObject* obj, std::initializer_list<const char*> path) {
    for (const char* name : path) obj = obj ? obj->FindChild(name) : nullptr;
    const UiText* text = obj && obj->activeInHierarchy() ? obj->GetComponent<UiText>() : nullptr;
    return text ? text->text : "";
  }
  // The play's interface, shown or not.
  GameUI* Ui() {
    GameUI* found = nullptr;
    session_->engine().ForEachObject([&found](GameObject& o) {
      if (!found) found = o.GetComponent<GameUI>();
    });
    return found;
  }
  static bool Playing() {
    NoteController* notes = NoteController::GetInstance();
    return notes && notes->isPlaying;
  }
};

TEST_F(LanguageWindowTest, GermanChosenInTheSettingsReadsThroughThePlayAndItsPanels) {
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);
  int playingFrames = 0;
  std::string pauseTitle, resume, reviveTitle, decline, replay, records;
  const std::string failed = Run({
      {"song map", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl") && Named("Settings"); },
       [this] { Click(Named("Settings")); }},
      {"settings", [this] { return Find<SettingUIPanel>() && Named("LangGerman"); },
       [this] { Click(Named("LangGerman")); }},
      {"German chosen", [] { return Localization::GetInstance().CurrentLanguage() == "German"; },
       [] {
         Shot("language-settings");
         PressKey(Key::Escape);
       }},
      {"song list in German", [this] { return !Find<SettingUIPanel>() && CellOf(4); },
       [this] {
         Shot("language-songs");
         Click(CellOf(4)->goButtonPlay);
       }},
      {"mode picker", [this] { return Find<SongSelector>() != nullptr; },
       [this] { Click(Find<SongSelector>()->itemOption[0]->gameObject()->FindChild("Play")); }},
      {"play", [this] { return InScene(GameManager::INGAME_SCENE) && Ui(); }, [] { PressKey(Key::Space); }},
      {"playing", [&playingFrames] { return Playing() && ++playingFrames > 20; }, [] { PressKey(Key::P); },
       [] { PressKey(Key::Space); }},
      {"paused", [this] { return Ui()->goPausePanel->activeInHierarchy(); },
       [&, this] {
         GameObject* box = Ui()->goPausePanel->FindChild("Box");
         pauseTitle = TextOf(box, {"Title"});
         resume = TextOf(box, {"Buttons", "Resume", "Caption"});
         Shot("language-pause");
         PressKey(Key::P);
       }},
      // Nothing is shot at: the hearts go and the revive panel asks.
      {"revive", [this] { return Find<ReviveUI>() != nullptr; },
       [&, this] {
         GameObject* main = Find<ReviveUI>()->goMain;
         reviveTitle = TextOf(main, {"Title"});
         decline = TextOf(main, {"Decline", "Caption"});
         Shot("language-revive");
         PressKey(Key::Escape);  // no, end here
       }},
      {"end panel", [this] { auto* end = Find<EndGameUI>(); return end && end->goPanelButton->activeInHierarchy(); },
       [&, this] {
         replay = TextOf(Find<EndGameUI>()->goPanelButton, {"Replay", "Caption"});
         Shot("language-end");
         PressKey(Key::Escape);  // home
       }},
      {"home again", [this] { return InScene(HOME_SCENE) && Named("Leaderboard"); },
       [this] { Click(Named("Leaderboard")); }},
      {"records", [this] { return Find<RecordsUI>() != nullptr; },
       [&, this] {
         records = TextOf(Find<RecordsUI>()->gameObject(), {"Box", "Title"});
         Shot("language-records");
       }},
  });
  EXPECT_EQ(failed, "");
  EXPECT_EQ(pauseTitle, "PAUSE");
  EXPECT_EQ(resume, "WEITER");
  EXPECT_EQ(reviveTitle, StringDictionary::Get("VT_CONTINUE", "German"));
  EXPECT_EQ(decline, StringDictionary::Get("VT_DECLINE", "German"));
  EXPECT_EQ(replay, StringDictionary::Get("VT_REPLAY", "German"));
  EXPECT_EQ(records, "DEINE REKORDE");
  EXPECT_EQ(PlayerPrefs::GetString(Localization::CURRENT_LANGUAGE_KEY, ""), "German") << "the choice is kept";
}

}  // namespace
}  // namespace vt
