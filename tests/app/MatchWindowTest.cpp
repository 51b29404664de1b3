// A player's way through the matches in the game's window under a private X
// server: a song's VERSUS button, the stake and the matchmaking count, the
// play with the opponent racing on the HUD, the result cards, then home, the
// title's LEAGUE, the stake, the bracket, the pairing screen and a round
// played, whose result the stored league keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowScript.h"
#include "core/GameEventManager.h"
#include "ingame/GameManager.h"
#include "core/PrefsKey.h"
#include "data/LeagueRecord.h"
#include "ingame/NoteController.h"
#include "platform/PlayerPrefs.h"
#include "ui/ChampionLeagueUI.h"
#include "ui/FindOpponentUI.h"
#include "ui/ItemSongUI.h"
#include "ui/PlayerPvPUI.h"
#include "ui/RecordsUI.h"
#include "ui/SongSelector.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"
#include "ui/VersusRaceUI.h"

namespace vt {
namespace {

class MatchWindowTest : public WindowScriptTest {
 protected:
  GameObject* Named(const char* name) {
    GameObject* found = nullptr;
    session_->engine().ForEachObject([&](GameObject& o) {
      if (!found && o.activeInHierarchy() && o.name == name) found = &o;
    });
    return found;
  }
  VersusRaceUI* Race() {
    VersusRaceUI* found = nullptr;
    session_->engine().ForEachObject([&](GameObject& o) {
      if (auto* c = o.GetComponent<VersusRaceUI>(); c && !found) found = c;
    });
    return found;
  }
  bool ResultShown() {
    VersusRaceUI* race = Race();
    return race && race->goResult && race->goResult->activeInHierarchy();
  }
};

TEST_F(MatchWindowTest, AVersusMatchThenALeagueRoundFromHome) {
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);
  PlayerPrefs::SetInt(PrefsKey::UNLOCK_PVP, 1);
  PlayerPrefs::SetInt(PrefsKey::UNLOCK_CHAMPIONS_LEAGUE, 1);
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1000);
  PlayerPrefs::SetString(PrefsKey::PLAYER_NAME, "Ana");
  std::vector<std::string> timer;
  std::string opponentOnHud, resultPlayer, resultOpponent, roundShown, records;
  int stake = 0;

  const std::string failed = Run({
      {"song map", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl") && CellOf(4); },
       [this] { Click(CellOf(4)->goButtonPlay); }},
      {"mode picker", [this] { return Find<SongSelector>() != nullptr; },
       [this] {
         Shot("match-picker");
         Click(Find<SongSelector>()->itemOption[1]->gameObject()->FindChild("Versus"));
       }},
      {"stake", [this] { return Find<FindOpponentUI>() && !Find<FindOpponentUI>()->Searching(); },
       [this, &stake] {
         FindOpponentUI* ui = Find<FindOpponentUI>();
         stake = ui->Stake();
         Shot("match-stake");
         Click(ui->btnFind->gameObject());
       }},
      {"searching", [this] { auto* ui = Find<FindOpponentUI>(); return ui && ui->Searching(); },
       [this, &timer] { timer.push_back(Find<FindOpponentUI>()->txtTimer->text); }},
      {"a second search is refused",
       [this, &timer] {
         auto* ui = Find<FindOpponentUI>();
         if (ui && timer.back() != ui->txtTimer->text) timer.push_back(ui->txtTimer->text);
         return ui && ui->txtTimer->text == "3";
       },
       [this] {
         EXPECT_FALSE(Find<FindOpponentUI>()->Init([] { ADD_FAILURE() << "a second match started"; }));
         Shot("match-search");
       }},
      {"opponent revealed",
       [this, &timer] {
         auto* ui = Find<FindOpponentUI>();
         if (ui && timer.back() != ui->txtTimer->text) timer.push_back(ui->txtTimer->text);
         return ui && ui->txtOName->text != "_______";
       },
       [this] { Shot("match-found"); }},
      {"versus play", [] { return InScene(GameManager::INGAME_SCENE); },
       [] {
         EXPECT_EQ(GameManager::GetInstance()->gameType, ModePlay::PvP);
         PressKey(Key::Space);
       }},
      {"opponent racing",
       [this] { return Race() && Race()->Race() && Race()->Race()->Tally().nodes > 5; },
       [this, &opponentOnHud] {
         opponentOnHud = Race()->txtName->text;
         Shot("match-race");
       },
       [] { PressKey(Key::Space); }},
      {"song over", [] { return true; }, [] { GameEventManager::SongEndedEvent.Invoke(); }},
      {"result cards", [this] { return ResultShown(); },
       [this, &resultPlayer, &resultOpponent] {
         resultPlayer = Race()->cardPlayer->txtName->text + " " + Race()->cardPlayer->txtResult->text;
         resultOpponent = Race()->cardOpponent->txtName->text + " " + Race()->cardOpponent->txtResult->text;
         Shot("match-result");
         Click(Named("VersusResult")->FindChild("Home"));
       }},
      {"home again", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl"); },
       [] { PressKey(Key::Escape); }},
      {"title", [this] { return PanelShown("MainUI") && Named("LeagueButton"); },
       [this] { Click(Named("LeagueButton")); }},
      {"league stake", [this] { auto* ui = Find<ChampionLeagueUI>(); return ui && ui->goStake->activeSelf(); },
       [this] {
         Shot("league-stake");
         Click(Find<ChampionLeagueUI>()->btnEnter->gameObject());
       }},
      {"bracket",
       [this] {
         auto* ui = Find<ChampionLeagueUI>();
         return ui && ui->goBracket->activeSelf() && !ui->slots[7]->txtName->text.empty();
       },
       [this] {
         Shot("league-bracket");
         Click(Find<ChampionLeagueUI>()->btnNext->gameObject());
       }},
      {"pairing", [this] { return Find<ChampionShowEnemy>() != nullptr; }, [this] { Shot("league-pairing"); }},
      {"league play", [] { return InScene(GameManager::INGAME_SCENE); },
       [] {
         EXPECT_EQ(GameManager::GetInstance()->gameType, ModePlay::Champion);
         PressKey(Key::Space);
       }},
      {"round racing", [this] { return Race() && Race()->Race() && Race()->Race()->Tally().nodes > 5; },
       [] { GameEventManager::SongEndedEvent.Invoke(); }, [] { PressKey(Key::Space); }},
      {"round result", [this] { return ResultShown(); },
       [this, &roundShown] {
         roundShown = Race()->txtRound->text;
         Shot("league-result");
       }},
      {"Escape leaves the cards for home", [] { return true; }, [] { PressKey(Key::Escape); }},
      {"home for the records", [this] { return InScene(HOME_SCENE) && Named("Leaderboard"); },
       [this] { Click(Named("Leaderboard")); }},
      {"records", [this] { return Find<RecordsUI>() != nullptr; },
       [this, &records] {
         records = Find<RecordsUI>()->txtSummary->text;
         Shot("records");
       }},
      {"Escape closes the records", [] { return true; }, [] { PressKey(Key::Escape); }},
      {"records closed", [this] { return !Find<RecordsUI>(); }, [] {}},
  });
  EXPECT_EQ(failed, "");
  EXPECT_EQ(stake, 100);
  ASSERT_GE(timer.size(), 4u);
  for (std::size_t i = 0; i < timer.size(); ++i) EXPECT_EQ(timer[i], std::to_string(i)) << "one step a second from 0";
  EXPECT_FALSE(opponentOnHud.empty());
  EXPECT_EQ(resultPlayer.rfind("Ana ", 0), 0u) << resultPlayer;
  EXPECT_EQ(resultPlayer.find("WIN") != std::string::npos, resultOpponent.find("LOSE") != std::string::npos);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PVP_TOTAL_MATCH), 1);
  // The player, who shot nothing, went out in the first round; the stored
  // league is closed without a prize.
  EXPECT_EQ(roundShown, "OUT IN THE FIRST ROUND");
  EXPECT_EQ(LeagueRecord::Load().state, CLState::Close);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 1000 - stake - 100) << "both stakes lost";
  EXPECT_NE(records.find("Versus 0 won of 1"), std::string::npos) << records;
}

}  // namespace
}  // namespace vt
