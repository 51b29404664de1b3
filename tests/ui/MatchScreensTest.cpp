// The match screens' rules: a bracket slot lights one line of its path per
// match won and, shown again for another entry, shows that entry's lines
// (dark ones too); the matchmaking count runs 0 to the drawn N a second a
// step and calls back 2 seconds after N, once even when asked twice; the
// result cards read WIN or LOSE with the money-formatted points and gold.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "core/PlayerInfo.h"
#include "support/ScriptedDraws.h"
#include "ingame/GameManager.h"
#include "data/NameLibrary.h"
#include "platform/engine/Time.h"
#include "ui/ChampionLeagueUI.h"
#include "ui/FindOpponentUI.h"
#include "ui/PlayerPvPUI.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

class MatchScreensTest : public testing::UiWorld {};

TEST_F(MatchScreensTest, SlotPathsByBracketPosition) {
  const std::vector<int> paths[8] = {{0, 8, 12}, {1, 8, 12}, {2, 9, 12}, {3, 9, 12},
                                     {4, 10, 13}, {5, 10, 13}, {6, 11, 13}, {7, 11, 13}};
  for (int s = 0; s < 8; ++s) EXPECT_EQ(ChampionUI2::PathOf(s), paths[s]) << s;
  EXPECT_TRUE(ChampionUI2::PathOf(-1).empty());
  EXPECT_TRUE(ChampionUI2::PathOf(8).empty());
}

TEST_F(MatchScreensTest, ASlotLightsAWonLineEachAndShowsANewEntrysLinesAsTheyAre) {
  ChampionUI2* view = nullptr;
  std::vector<GameObject*> lines;
  Build([&] {
    GameObject* slot = GameObject::Create("Slot");
    view = slot->AddComponent<ChampionUI2>();
    view->txtName = GameObject::Create("Name", slot)->AddComponent<UiText>();
    view->goLose = GameObject::Create("Lose", slot);
    for (int i = 0; i < 14; ++i) lines.push_back(GameObject::Create("Line" + std::to_string(i)));
    view->AllLine = lines;
  });
  auto lit = [&](int i) { return lines[i]->activeSelf(); };
  ChampionInfo2 twoWins({"a"}, "Kai", false, 5, 5);
  twoWins.WinCount = 2;
  view->Init(twoWins, 0);
  EXPECT_EQ(view->txtName->text, "Kai");
  EXPECT_TRUE(lit(5));
  EXPECT_TRUE(lit(10));
  EXPECT_FALSE(lit(13)) << "the final line stays dark";
  EXPECT_FALSE(view->goLose->activeSelf());

  // The same view for an entry of the same half that won nothing and is out.
  ChampionInfo2 out({"b"}, "Ivy", true, 4, 4);
  view->Init(out, 0);
  EXPECT_FALSE(lit(4));
  EXPECT_FALSE(lit(10)) << "the shared second-round line no longer shows the earlier entry's win";
  EXPECT_TRUE(view->goLose->activeSelf());

  // A delayed view shows the placeholder until its time.
  ChampionInfo2 late({"c"}, "Rex", false, 0, 0);
  late.WinCount = 1;
  view->Init(late, 500);
  EXPECT_TRUE(view->txtName->text.empty());
  for (int i = 0; i < 40; ++i) Tick();
  EXPECT_EQ(view->txtName->text, "Rex");
  EXPECT_TRUE(lit(0));
}

TEST_F(MatchScreensTest, MatchmakingCountsUpRevealsAndCallsBackOnce) {
  FindOpponentUI* ui = nullptr;
  Build([&] {
    GameObject* root = GameObject::Create("PvpUIPnl");
    ui = root->AddComponent<FindOpponentUI>();
    ui->txtTimer = GameObject::Create("Timer", root)->AddComponent<UiText>();
    ui->txtOName = GameObject::Create("Opponent", root)->AddComponent<UiText>();
    ui->txtPName = GameObject::Create("Player", root)->AddComponent<UiText>();
  });
  // Names draw first (index 2), then the search time: 5 + 1 = 6 seconds.
  ui->random = std::make_shared<ScriptedDraws>(std::deque<int>{2, 1});
  int calls = 0;
  ASSERT_TRUE(ui->Init([&calls] { ++calls; }));
  EXPECT_FALSE(ui->Init([&calls] { calls += 100; })) << "a second search while one runs";
  EXPECT_EQ(NameLibrary::BotName, NameLibrary::Library()[2]);
  EXPECT_EQ(ui->txtOName->text, "_______");
  EXPECT_EQ(ui->txtPName->text, PlayerInfo::kDefaultName);
  std::vector<std::string> shown{ui->txtTimer->text};
  double at = 0, revealed = -1, called = -1;
  while (at < 12) {
    Tick();
    at += kDt;
    if (shown.back() != ui->txtTimer->text) shown.push_back(ui->txtTimer->text);
    if (revealed < 0 && ui->txtOName->text != "_______") revealed = at;
    if (called < 0 && calls) called = at;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
  EXPECT_NEAR(revealed, 6.0, 0.1);
  EXPECT_EQ(ui->txtOName->text, NameLibrary::Library()[2]);
  EXPECT_NEAR(called, 8.0, 0.1) << "2 seconds after the last step";
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ui->Searching());
}

TEST_F(MatchScreensTest, ResultCardReadsTheSide) {
  PlayerPvPUI* card = nullptr;
  Build([&] {
    GameObject* root = GameObject::Create("Card");
    card = root->AddComponent<PlayerPvPUI>();
    card->txtResult = GameObject::Create("R", root)->AddComponent<UiText>();
    card->txtName = GameObject::Create("N", root)->AddComponent<UiText>();
    card->txtPoint = GameObject::Create("P", root)->AddComponent<UiText>();
    card->txtComboCount = GameObject::Create("C", root)->AddComponent<UiText>();
    card->txtGold = GameObject::Create("G", root)->AddComponent<UiText>();
  });
  struct Case {
    bool win;
    const char* result;
    const char* gold;
  };
  for (const Case& c : {Case{true, "WIN", " + 1,500"}, Case{false, "LOSE", " - 1,500"}}) {
    PlayerPvPInfo info;
    info.name = "Ana";
    info.point = 12345;
    info.maxCombo = 1200;
    info.isWin = c.win;
    info.gold = 1500;
    card->Init(info);
    EXPECT_EQ(card->txtResult->text, c.result);
    EXPECT_EQ(card->txtName->text, "Ana");
    EXPECT_EQ(card->txtPoint->text, "Points: 12,345");
    EXPECT_EQ(card->txtComboCount->text, "Best combo: 1,200");
    EXPECT_EQ(card->txtGold->text, c.gold);
  }
  PlayerPvPInfo side;
  side.name = "Rook";
  side.point = 40;
  side.maxCombo = 9;
  EXPECT_EQ(side.ToString(), "Rook--40--9--False");
}

}  // namespace
}  // namespace vt
