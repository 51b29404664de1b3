// One play's session without a scene: it alone ends the play (the last heart
// gone and no revive, or a match's song over), once, and stores one result.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameEventManager.h"
#include "core/Wallet.h"
#include "data/GameDataScriptable.h"
#include "ingame/PlaySession.h"
#include "platform/PlayerPrefs.h"

namespace vt {
namespace {

class PlaySessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    data = std::make_shared<GameDataScriptable>();
    SongItemInfo song;
    song.id = 1;
    song.title = "Song";
    Song mode;
    mode.id = 11;
    mode.txtAssetSignNode = "400,420,440,460";
    song.mode.push_back(std::move(mode));
    data->ListSong.push_back(std::move(song));
  }
  void TearDown() override {
    GameEventManager::OnUpdatePoint.RemoveAllListeners();
    GameEventManager::NewComboEvent.RemoveAllListeners();
    PlayerPrefs::Close();
  }

  std::unique_ptr<PlaySession> Make(const PlayRequest& request) {
    PlaySession::Context context;
    context.data = data;
    context.song = &data->ListSong[0];
    context.chartNodes = 4;
    context.previousBest = [this] { return data->ListSong[0].mode[0].Point(); };
    return std::make_unique<PlaySession>(request, context);
  }
  void Hits(PlaySession& play, int n) {
    for (int i = 0; i < n; ++i) play.OnHit(true);
  }

  std::shared_ptr<GameDataScriptable> data;
};

TEST_F(PlaySessionTest, OnlyALostLastHeartWithNoReviveEndsThePlay) {
  auto play = Make(PlayRequest::Catalogue(1, 0));
  Hits(*play, 3);
  play->ReviveDeclined();  // a panel asking while hearts are left ends nothing
  EXPECT_TRUE(play->IsPlaying());
  play->OnPlayerDie();
  play->OnPlayerRevive(true);  // revived: playing again
  play->ReviveDeclined();
  EXPECT_TRUE(play->IsPlaying());
  EXPECT_FALSE(play->OnPassEnded()) << "a song's pass does not end an endless play";
  EXPECT_EQ(data->ListSong[0].mode[0].Point(), 0);

  play->OnPlayerDie();
  EXPECT_TRUE(play->IsDying());
  play->OnPlayerRevive(false);  // a revive that failed gives nothing back
  play->ReviveDeclined();
  ASSERT_FALSE(play->IsPlaying());
  ASSERT_TRUE(play->Result());
  EXPECT_EQ(play->Result()->points, 3);
  EXPECT_EQ(play->Result()->previousBest, 0);
  EXPECT_EQ(play->Result()->stars, 3);  // 3 of 4 chart nodes reach floor(0.96 x 4)
  EXPECT_EQ(data->ListSong[0].mode[0].Point(), 3);
  EXPECT_TRUE(play->ResultStored());

  // Ended once: later hits and asks change neither the result nor the record.
  Hits(*play, 5);
  play->OnPlayerDie();
  play->ReviveDeclined();
  EXPECT_EQ(play->Result()->points, 3);
  EXPECT_EQ(data->ListSong[0].mode[0].Point(), 3);
}

TEST_F(PlaySessionTest, AMatchEndsWithItsSongAndPaysTheStakeBackTwiceOnAWin) {
  Wallet::Add(500);
  PlayRequest request = PlayRequest::Versus(1, 0, 100, MatchOpponent{"Rival", "", false, 0, 3});
  auto play = Make(request);
  play->Bet = 100;  // held at the start
  play->opponentSide = [] {
    MatchSide side;
    side.points = 2;
    return side;
  };
  Hits(*play, 3);
  EXPECT_TRUE(play->OnPassEnded());
  ASSERT_TRUE(play->Result());
  EXPECT_TRUE(play->Result()->WonMatch());
  EXPECT_EQ(play->Result()->stake, 100);
  EXPECT_EQ(Wallet::Gold(), 700);
  EXPECT_EQ(play->Bet, 0);
  EXPECT_FALSE(play->OnPassEnded()) << "ended once";
  EXPECT_EQ(Wallet::Gold(), 700);
}

TEST_F(PlaySessionTest, APracticeEndsButStoresNothing) {
  auto play = Make(PlayRequest::Catalogue(1, 0).AsPractice(0.75f));
  Hits(*play, 4);
  play->OnPlayerDie();
  play->ReviveDeclined();
  ASSERT_TRUE(play->Result());
  EXPECT_EQ(play->Result()->points, 4);
  EXPECT_EQ(data->ListSong[0].mode[0].Point(), 0);
}

TEST_F(PlaySessionTest, HitsAndMissesAreAnnouncedOnTheHub) {
  std::vector<int> points, brokenRuns;
  GameEventManager::OnUpdatePoint.AddListener([&](int p) { points.push_back(p); });
  GameEventManager::NewComboEvent.AddListener([&](int n) { brokenRuns.push_back(n); });
  auto play = Make(PlayRequest::Catalogue(1, 0));
  play->OnHit(true);
  play->OnHit(false);
  play->OnMiss();
  play->OnHit(true);
  EXPECT_EQ(points, (std::vector<int>{1, 2, 2, 3}));
  EXPECT_EQ(brokenRuns, (std::vector<int>{1}));
  EXPECT_EQ(play->stats.countMiss, 1);
  EXPECT_EQ(play->stats.MaxCombo(), 1);
}

}  // namespace
}  // namespace vt
