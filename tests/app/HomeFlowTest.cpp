// The player's way through the game's window under a private X server, with
// scripted mouse input through the engine's input: a fresh data dir's first
// start runs the tutorial by keyboard, asks the player's name (typed, a
// Backspace, Enter) and goes on into its teaching play; a second start opens the song map, a
// tap on a song and on a mode starts that play, and Escape at the end of the
// play leads back home, where Escape closes the mode picker first and then
// goes back from the map to the title; a song not yet in the cache is
// downloaded from the bucket, its progress on its cell, and then played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "ingame/GameManager.h"
#include "ingame/HealthController.h"
#include "ingame/NoteController.h"
#include "platform/engine/Time.h"
#include "ui/ConverseUIPanel.h"
#include "ui/GameUI.h"
#include "platform/PlayerPrefs.h"
#include "ui/InsertNameUI.h"
#include "ui/ItemSongUI.h"
#include "ui/MusicInfoUI.h"
#include "ui/UiTextInput.h"
#include "ui/SongSelector.h"
#include "ui/UiWidgets.h"
#include "WindowScript.h"

namespace vt {
namespace {

using HomeFlowTest = WindowScriptTest;

TEST_F(HomeFlowTest, FirstStartPlaysTheFirstSongThenTheMapLeadsToAChosenPlayAndBack) {
  std::vector<int> played;
  GameEventManager::PlaySongEvent.AddListener([&played](int id) { played.push_back(id); });

  // First start: no map; the tutorial's dialogue, read through with Enter
  // alone, leads into the teaching play of the lowest id at mode 0. There
  // the hint says how to steer, the keys steer, and an idle newcomer still
  // has a heart five seconds after the first note flew by.
  int linesRead = 0;
  double missedFrom = -1;
  const std::string firstStart = Run({
      {"tutorial", [] { return ConverseUIPanel::GetInstance() && ConverseUIPanel::GetInstance()->gameObject()->activeInHierarchy(); },
       [&linesRead] {
         ++linesRead;
         PressKey(Key::Enter);
       }},
      {"every line", [this] { return Find<InsertNameUI>() != nullptr; }, [] { Input::InjectText("Mai"); },
       [&linesRead] {
         if (ConverseUIPanel* c = ConverseUIPanel::GetInstance(); c && c->gameObject()->activeInHierarchy()) {
           ++linesRead;
           PressKey(Key::Enter);
         }
       }},
      // The name entry, its field focused: typed, a slip taken back, Enter.
      {"name typed", [this] { return Find<InsertNameUI>()->txtName->text == "Mai"; },
       [] { PressKey(Key::Backspace); }},
      {"slip taken back", [this] { return Find<InsertNameUI>()->txtName->text == "Ma"; },
       [] { Input::InjectText("i Anh"); }},
      {"name corrected", [this] { return Find<InsertNameUI>()->txtName->text == "Mai Anh"; },
       [] { PressKey(Key::Enter); }},
      {"into the play", [] { return InScene(GameManager::INGAME_SCENE); }, [] {}},
      {"teaching play", [] { PlaySession* play = GameManager::GetInstance()->Play();
         return play && play->teachingPlay && NoteController::GetInstance(); },
       [] {
         EXPECT_EQ(GameManager::GetInstance()->idMode, 0);
         PressKey(Key::Space);
       }},
      {"song playing", [] { return NoteController::GetInstance()->isPlaying; },
       [this] {
         EXPECT_TRUE(Find<GameUI>() && Find<GameUI>()->goSteerHint && Find<GameUI>()->goSteerHint->activeInHierarchy());
         PressKey(Key::Left);
         PressKey(Key::Right);
       }},
      {"a note flew by", [] { return GameManager::GetInstance()->Play()->stats.countMiss > 0; },
       [&missedFrom] { missedFrom = Time::unscaledTime(); }},
      {"five idle seconds", [&missedFrom] { return Time::unscaledTime() - missedFrom > 5; },
       [this] {
         HealthController* health = Find<HealthController>();
         ASSERT_NE(health, nullptr);
         EXPECT_GT(health->currHearth(), 0);
       }},
  });
  EXPECT_EQ(firstStart, "");
  EXPECT_EQ(linesRead, 4);
  EXPECT_EQ(played, std::vector<int>{1});
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FirstLogin, 1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::TUTORIAL_SEEN, 0), 1);
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME), "Mai Anh");

  // Second start: the map; Rainy Window (built in), mode 1.
  played.clear();
  int modePlayed = -1;
  const std::string failed = Run({
      {"song map", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl") && CellOf(4); },
       [this] {
         EXPECT_EQ(Find<InsertNameUI>(), nullptr) << "the name is asked once";
         EXPECT_EQ(Find<MusicInfoUI>()->txtName->text, "Mai Anh");
         Click(CellOf(4)->goButtonPlay);
       }},
      {"mode picker", [this] { return Find<SongSelector>() != nullptr; },
       [] { PressKey(Key::Escape); }},  // Escape closes the picker first
      {"picker closed", [this] { return !Find<SongSelector>() && PanelShown("MusicMapUIPnl"); },
       [this] { Click(CellOf(4)->goButtonPlay); }},
      {"mode picker again", [this] { return Find<SongSelector>() != nullptr; },
       [this] { Click(Find<SongSelector>()->itemOption[1]->goPlay); }},
      {"chosen play", [] { return InScene(GameManager::INGAME_SCENE); },
       [&modePlayed] {
         modePlayed = GameManager::GetInstance()->idMode;
         PressKey(Key::Space);  // the start prompt
       }},
      {"song playing", [] { return NoteController::GetInstance() && NoteController::GetInstance()->isPlaying; },
       [] { GameEventManager::OnPlayerDie.Invoke(); },  // the last heart goes
       [] { PressKey(Key::Space); }},
      // Escape through whatever the end of the play shows, until home.
      {"home again", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl"); },
       [] { PressKey(Key::Escape); }, [] { PressKey(Key::Escape); }},
      {"title", [this] { return PanelShown("MainUI") && !PanelShown("MusicMapUIPnl"); }, [] {}},
  });
  EXPECT_EQ(failed, "");
  EXPECT_EQ(played, std::vector<int>{4});
  EXPECT_EQ(modePlayed, 1);
}

TEST_F(HomeFlowTest, ANewSongIsDownloadedWithItsProgressThenPlayed) {
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);
  std::vector<int> played;
  GameEventManager::PlaySongEvent.AddListener([&played](int id) { played.push_back(id); });
  const int pulseRunner = 3;  // a download song, not in the cache of a fresh data dir
  bool progressShown = false;
  const std::string failed = Run(
      {
          {"song map", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl") && CellOf(pulseRunner); },
           [this] { Click(CellOf(pulseRunner)->goButtonPlay); }},
          {"downloaded",
           [this] { return CellOf(pulseRunner) && CellOf(pulseRunner)->State() == ItemSongUI::AudioState::Cached; },
           [this] {
             Shot("downloaded");
             Click(CellOf(pulseRunner)->goButtonPlay);
           }},
          {"mode picker", [this] { return Find<SongSelector>() != nullptr; },
           [this] { Click(Find<SongSelector>()->itemOption[0]->goPlay); }},
          {"downloaded song playing",
           [] { return NoteController::GetInstance() && NoteController::GetInstance()->isPlaying; },
           [] { Shot("downloaded-play"); }, [] { PressKey(Key::Space); }},
      },
      [this, &progressShown, pulseRunner] {
        if (ItemSongUI* cell = session_ ? CellOf(pulseRunner) : nullptr)
          progressShown = progressShown || cell->tmpDownloadStatus->gameObject()->activeInHierarchy();
      });
  EXPECT_EQ(failed, "");
  EXPECT_TRUE(progressShown) << "the cell showed the download's progress";
  EXPECT_EQ(played, std::vector<int>{pulseRunner});
}

}  // namespace
}  // namespace vt
