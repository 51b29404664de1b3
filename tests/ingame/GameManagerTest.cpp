// The game manager's bookkeeping of a play: combo and misses, node counting,
// speed scale, stored results, the permission prompt and the single instance.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameServices.h"
#include "core/PrefsKey.h"
#include "data/Song.h"
#include "support/PlayWorld.h"

namespace vt {
namespace {

using testing::PlayWorld;

class GameManagerTest : public PlayWorld {};

TEST_F(GameManagerTest, MissAfterLongRunPlaysMissComboOnlyFromTwentyOne) {
  struct Case {
    int run;
    bool missComboSound;
  };
  for (const Case c : {Case{21, true}, Case{20, false}, Case{0, false}}) {
    SCOPED_TRACE(c.run);
    PlayNormal(0);
    played.clear();
    std::vector<int> brokenCombos;
    auto key = GameEventManager::NewComboEvent.AddListener([&](int n) { brokenCombos.push_back(n); });
    for (int i = 0; i < c.run; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
    GameEventManager::PlayerMissNodeEvent.Invoke();
    GameEventManager::NewComboEvent.RemoveListener(key);

    EXPECT_EQ(std::count(played.begin(), played.end(), "missCombo"), c.missComboSound ? 1 : 0);
    EXPECT_EQ(brokenCombos, std::vector<int>{c.run});
    EXPECT_EQ(Play().stats.maxCombo, c.run);
    EXPECT_EQ(Play().stats.comboStreak, 0);
    EXPECT_EQ(Play().stats.countMiss, 1);
    EXPECT_EQ(gm->GetPlayerPoint(), c.run);  // a miss adds no point
  }
}

TEST_F(GameManagerTest, MaxComboIsTheBestRunIncludingTheCurrentOne) {
  PlayNormal(0);
  auto hits = [](int n) {
    for (int i = 0; i < n; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
  };
  hits(3);
  GameEventManager::PlayerMissNodeEvent.Invoke();
  hits(2);
  EXPECT_EQ(gm->GetmaxCombo(), "3");
  hits(4);  // the current run of 6 is now the best
  EXPECT_EQ(gm->GetmaxCombo(), "6");
  EXPECT_EQ(Play().stats.maxCombo, 3);
  // Trail beads score but do not build the combo.
  GameEventManager::PlayerHitTrailLongNode.Invoke(0);
  EXPECT_EQ(gm->GetCurrComboCount(), 6);
  EXPECT_EQ(gm->GetPlayerPoint(), 10);
  // Only normal hits count for the stars of a Normal play.
  EXPECT_EQ(Play().stats.stars.slideNodeCount(), 9);
}

TEST_F(GameManagerTest, NodesAreCountedByDistinctConsecutiveIndex) {
  PlayNormal(0);
  for (auto [lane, index] : {std::pair{0, 5}, {1, 5}, {2, 6}, {0, 5}, {3, 5}})
    GameEventManager::NodeCreateEvent.Invoke(lane, index);
  EXPECT_EQ(Play().stats.totalNode, 3);
}

TEST_F(GameManagerTest, SpeedScaleByModeAndCustomLevel) {
  struct Case {
    ModePlay type;
    int idMode;
    int customLevel;
    float scale;
  };
  const Case cases[] = {
      {ModePlay::Normal, 0, 0, 1.5f},    {ModePlay::Normal, 3, 0, 3.0f},    {ModePlay::PvP, 1, 0, 2.0f},
      {ModePlay::Champion, 2, 0, 2.5f},  {ModePlay::LocalFile, 0, 0, 1.4f}, {ModePlay::LocalFile, 0, 1, 1.7f},
      {ModePlay::LocalFile, 0, 2, 2.0f}, {ModePlay::LocalFile, 0, 3, 2.2f}, {ModePlay::LocalFile, 0, 7, 1.5f},
      {static_cast<ModePlay>(9), 0, 0, 1.55f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << "/" << c.idMode << "/" << c.customLevel);
    gm->gameType = c.type;
    gm->idMode = c.idMode;
    gm->CustomLevel = static_cast<CustomLevel>(c.customLevel);
    gm->songInfo = gm->GetSongByID(1);
    gm->SetScaleGameSpeed();
    EXPECT_FLOAT_EQ(gm->ScaleGameSpeed, c.scale);
  }
}

TEST_F(GameManagerTest, CustomLevelSelection) {
  for (auto [level, expected] : {std::pair{1, CustomLevel::Easy}, {2, CustomLevel::Normal}, {3, CustomLevel::Hard},
                                 {4, CustomLevel::Hard}, {0, CustomLevel::Hard}}) {
    GameEventManager::OnCustomLevelSelect.Invoke(level);
    EXPECT_EQ(gm->CustomLevel, expected) << level;
  }
}

TEST_F(GameManagerTest, AnOwnFilesLevelBecomesTheDifficultyTheNodeRulesRead) {
  struct Case {
    CustomLevel level;
    int idMode;
    float scale;
  };
  for (const Case c : {Case{CustomLevel::Easy, 0, 1.4f}, Case{CustomLevel::Normal, 1, 1.7f},
                       Case{CustomLevel::Hard, 2, 2.0f}, Case{CustomLevel::Legend, 3, 2.2f}}) {
    SCOPED_TRACE(c.idMode);
    // A catalogue play at another difficulty went before: nothing of it is left.
    PlayNormal(c.idMode == 3 ? 0 : 3);
    gm->PreparePlay(PlayRequest::OwnFile("/music/mine.ogg", "Mine", c.level));
    EXPECT_EQ(gm->gameType, ModePlay::LocalFile);
    EXPECT_EQ(gm->idMode, c.idMode);
    EXPECT_EQ(gm->CustomLevel, c.level);
    EXPECT_FLOAT_EQ(gm->ScaleGameSpeed, c.scale);
    EXPECT_EQ(gm->songInfo, nullptr);
    EXPECT_EQ(gm->pathCurrMyMusicSong, "/music/mine.ogg");
    EXPECT_EQ(gm->TitleCurrMyMusicSong, "Mine");
  }
}

TEST_F(GameManagerTest, PreparingAPlayResetsCountersAndDrawsATheme) {
  PlayNormal(0);
  GameEventManager::PlayerHitNormalNode.Invoke(0);
  GameEventManager::NodeCreateEvent.Invoke(0, 9);
  Play().EndlessLevel = 4;
  GameObject* firstTheme = gm->goTheme.Get();
  ASSERT_NE(firstTheme, nullptr);
  const ObjectHandle firstHandle = gm->goTheme;
  EXPECT_EQ(firstTheme->parent(), themePlace);
  EXPECT_EQ(firstTheme->transform().position().z, 30.f);
  EXPECT_NE(firstTheme->GetComponent<ThemeScript>(), nullptr);

  PlayNormal(1);
  Tick();  // the old theme object goes at the frame's end
  EXPECT_EQ(Play().stats.comboStreak, 0);
  EXPECT_EQ(Play().stats.totalNode, 0);
  EXPECT_EQ(gm->EndlessLevel(), 0);
  EXPECT_EQ(gm->GetPlayerPoint(), 0);
  EXPECT_EQ(gm->LastSongPlayID(), 1);
  EXPECT_EQ(Play().stats.stars.nodeCount(), 1);
  ASSERT_TRUE(gm->goTheme.IsAlive());
  EXPECT_FALSE(firstHandle.IsAlive());
  EXPECT_EQ(themePlace->childCount(), 1u);
  // The background matches the drawn theme.
  EXPECT_EQ(dataManager->GetCurrTheme(), data->themes[dataManager->idThemeSelected].get());
}

TEST_F(GameManagerTest, NormalResultKeepsOnlyImprovements) {
  Song& mode = data->ListSong[0].mode[0];
  mode.Star(2);
  mode.Point(8);

  PlayNormal(0);  // a chart of 10 nodes
  for (int i = 0; i < 5; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
  EndPlay();
  EXPECT_EQ(mode.Star(), 2);
  EXPECT_EQ(mode.Point(), 8);
  EXPECT_EQ(PlayerPrefs::GetInt(mode.StarKey()), 2);

  PlayNormal(0);
  for (int i = 0; i < 10; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
  EndPlay();
  EXPECT_EQ(mode.Star(), 3);
  EXPECT_EQ(mode.Point(), 10);
  EXPECT_EQ(gm->GetHighScore(), 10);
  ASSERT_TRUE(Play().Result());
  EXPECT_EQ(Play().Result()->songId, 1);
  EXPECT_EQ(Play().Result()->stars, 3);
  EXPECT_EQ(Play().Result()->title, "Test Song");
}

TEST_F(GameManagerTest, APlayIsStoredOnceAtItsEndAndNeverByTheFinishBroadcast) {
  Song& mode = data->ListSong[0].mode[0];
  PlayNormal(0);
  for (int i = 0; i < 4; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
  GameEventManager::FinishSong.Invoke();  // what the end panel broadcasts: not a store
  EXPECT_EQ(mode.Point(), 0);
  EXPECT_FALSE(Play().Result());

  EndPlay();
  EXPECT_EQ(mode.Point(), 4);
  // Points made after the end (a node still in flight) and a second end store nothing.
  for (int i = 0; i < 6; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
  EndPlay();
  EXPECT_EQ(mode.Point(), 4);
  EXPECT_EQ(Play().Result()->points, 4);

  // The next play ends and is stored again.
  PlayNormal(0);
  EXPECT_FALSE(Play().Result());
  for (int i = 0; i < 7; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
  EndPlay();
  EXPECT_EQ(mode.Point(), 7);
}

TEST_F(GameManagerTest, FirstFinishEventsByStars) {
  PlayNormal(0);
  EndPlay();
  PlayNormal(0);
  for (int i = 0; i < 10; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
  EndPlay();
  PlayerPrefs::SetInt(PrefsKey::FINISH_SONG_COUNT, 2);
  PlayNormal(0);
  EndPlay();
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"FIRST_FINISH_FAIL", "FIRST_FINISH_PERFECT"}));

  analytics->status = "MissingDependencies";
  gm->AnalyticsLog("OPEN_SHOP");
  EXPECT_EQ(analytics->events.size(), 2u);
}

TEST_F(GameManagerTest, OwnSongResultGoesToItsRecord) {
  LocalItemInfo record("Mine", "/music/mine.ogg");
  ASSERT_TRUE(HandleJson::SaveNewMyMusicSong(record));
  gm->PreparePlay(PlayRequest::OwnFile("/music/mine.ogg", "Mine", CustomLevel::Normal));
  EXPECT_EQ(gm->gameType, ModePlay::LocalFile);
  EXPECT_EQ(gm->songInfo, nullptr);
  EXPECT_FLOAT_EQ(gm->ScaleGameSpeed, 1.7f);

  std::string updatedPath;
  auto key = GameEventManager::UpdatePointLocalSongEvent.AddListener([&](std::string p) { updatedPath = p; });
  for (int i = 0; i < 4; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
  EndPlay();
  GameEventManager::UpdatePointLocalSongEvent.RemoveListener(key);
  EXPECT_EQ(updatedPath, "/music/mine.ogg");
  EXPECT_EQ(HandleJson::GetScoreByPath("/music/mine.ogg"), 4);
  EXPECT_EQ(gm->GetHighScore(), 4);
}

TEST_F(GameManagerTest, AnOwnSongPlaysItsNodeRulesAtTheChosenLevel) {
  // A catalogue play at another mode comes first: its idMode must not carry over.
  for (CustomLevel level : {CustomLevel::Easy, CustomLevel::Normal, CustomLevel::Hard, CustomLevel::Legend}) {
    SCOPED_TRACE(static_cast<int>(level));
    gm->gameType = ModePlay::Normal;
    gm->idMode = static_cast<int>(level) == 3 ? 0 : 3;
    gm->CustomLevel = level;
    gm->PlayGameLocalSong();  // the own song's preparation step
    EXPECT_EQ(gm->gameType, ModePlay::LocalFile);
    EXPECT_EQ(gm->idMode, static_cast<int>(level));
  }
}

class DeniedPermissions : public StoragePermission {
 public:
  bool HasUserAuthorizedPermission(const std::string&) override { return false; }
  void RequestUserPermission(const std::string& p) override { requested.push_back(p); }
  std::vector<std::string> requested;
};

TEST_F(GameManagerTest, PermissionPromptTurnsToFailureTextFromTheThirdAsk) {
  EXPECT_TRUE(gm->AskAccessPermission(StoragePermission::ExternalStorageRead));  // desktop grants
  EXPECT_EQ(gm->AskPermissionCount(), 0);

  auto denied = std::make_shared<DeniedPermissions>();
  gm->permissions = denied;
  std::vector<AlertRequest> alerts;
  gm->showAlert = [&](const AlertRequest& a) { alerts.push_back(a); };
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(gm->AskAccessPermission(StoragePermission::ExternalStorageWrite));

  ASSERT_EQ(alerts.size(), 4u);
  EXPECT_EQ(alerts[0].title, "PERMISSION NEEDED");
  EXPECT_EQ(alerts[1].title, "PERMISSION NEEDED");
  EXPECT_EQ(alerts[1].content,
            "To play your song, the game needs to read it from your computer's storage. After you close this "
            "message, it asks for that permission.");
  for (int i : {2, 3}) {
    EXPECT_EQ(alerts[i].title, "PERMISSION REQUEST FAILED");
    EXPECT_EQ(alerts[i].content,
              "The game still cannot read your music files. Allow it to read your music folder in your computer's settings, then try again.");
  }
  EXPECT_EQ(alerts[0].colour, "white");
  EXPECT_TRUE(denied->requested.empty());  // the request waits for the alert to close
  alerts[0].onClose();
  EXPECT_EQ(denied->requested, std::vector<std::string>{StoragePermission::ExternalStorageWrite});
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::ASK_PERMISSION_COUNT), 4);
}

TEST_F(GameManagerTest, StoredFlagsAndTotals) {
  EXPECT_TRUE(gm->FirstLogin());
  gm->FirstLogin(true);
  EXPECT_TRUE(gm->FirstLogin());
  gm->FirstLogin(false);
  EXPECT_FALSE(gm->FirstLogin());
  gm->EnableEffect(false);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::ENABLE_EFFECT, 1), 0);
  EXPECT_EQ(gm->AllStarCount(), 3);  // the removed song does not count
  EXPECT_EQ(gm->GetListId(), (std::vector<int>{11, 12, 13, 14}));
  gm->dayOfMonth = [] { return 12; };
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, 12);
  EXPECT_FALSE(gm->IsAvailableReward());
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, 11);
  EXPECT_TRUE(gm->IsAvailableReward());
  gm->AddGold(50);
  gm->AddGold(-80);
  EXPECT_EQ(gm->GetCurrGold(), -30);
  PlayNormal(0);
  GameEventManager::ComboRewardEvent.Invoke(5);
  GameEventManager::ComboRewardEvent.Invoke(2);
  EXPECT_EQ(Play().stats.numberGoldRewardSlice, 7);
}

TEST_F(GameManagerTest, SecondManagerDestroysItselfAndTheFirstOutlivesSceneLoads) {
  GameObject* other = GameObject::Create("Managers2");
  auto* second = other->AddComponent<GameManager>(data);
  ObjectHandle otherHandle = other->handle();
  Tick();
  EXPECT_FALSE(otherHandle.IsAlive());
  EXPECT_EQ(GameManager::GetInstance(), gm);
  (void)second;

  engine->RegisterScene("InGame", [](Scene&) {});
  ASSERT_TRUE(engine->LoadScene("InGame"));
  EXPECT_EQ(GameManager::GetInstance(), gm);
  PlayNormal(0);
  GameEventManager::PlayerHitNormalNode.Invoke(0);
  EXPECT_EQ(Play().stats.comboStreak, 1);  // one registration only
}

// The floors below the play reach the registered manager through its
// services; a copy that destroyed itself, or a destroyed manager, is never
// reached (import would charge gold to, or alert through, a dead object).
TEST_F(GameManagerTest, TheRegisteredManagerAloneServesTheFloorsBelowUntilItIsDestroyed) {
  EXPECT_EQ(GameServices::Current(), gm);

  GameObject* other = GameObject::Create("Managers2");
  other->AddComponent<GameManager>(data);
  Tick();
  EXPECT_EQ(GameServices::Current(), gm);

  GameServices* services = GameServices::Current();
  services->SetUploadPaidWithGold(true);
  EXPECT_TRUE(gm->isUploadCash);
  EXPECT_EQ(services->UploadPrice(), gm->cashUpload);
  services->AddGold(5);
  EXPECT_EQ(services->GetCurrGold(), gm->GetCurrGold());

  GameObject::Destroy(gm->gameObject());
  Tick();
  EXPECT_EQ(GameServices::Current(), nullptr);
}

}  // namespace
}  // namespace vt
