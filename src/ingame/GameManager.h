#pragma once
// The single, persistent manager around the plays: the game type, song,
// difficulty (idMode, CustomLevel) and speed scale of the play chosen, the
// theme object behind the lanes, and the current PlaySession, which owns
// what one play counts and decides its end. The play start hands it each
// play as a PlayRequest (PreparePlay), which makes a new session; the
// manager hands the hub's hit, miss, death and revive events to it. After
// every pass through the song (SongEndedEvent) it starts the next one 1.5 s
// of real time later at 1.1 times the pitch, so a play only ends with the
// player's last heart (a match with its song). It also offers the screens
// gold, the current song's high score, analytics, the storage-permission
// prompt and the leaderboard.
//
// The first GameManager to wake registers as the instance and survives scene
// loads; a later one destroys its own object. The outside services it talks to
// (analytics, permissions, the alert box, the leaderboard, the quest rules)
// are seams with desktop defaults, replaceable before or after it wakes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AnalyticsSink.h"
#include "core/GameServices.h"
#include "core/ModePlay.h"
#include "core/PlayerInfo.h"
#include "core/PlayRequest.h"
#include "core/PlayResult.h"
#include "core/StoragePermission.h"
#include "data/GameDataScriptable.h"
#include "ingame/PlaySession.h"
#include "ingame/rules/StarCalculate.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Task.h"

namespace vt {

class GameObject;
class IMusicAnalyzer;

// One side of a simulated match: the player's (GetPvpInfo) or the opponent's.
struct PlayerPvPInfo {
  std::string name;
  SpriteRef avatar;
  int point = 0;
  int maxCombo = 0;
  int countPerfect = 0;
  int countGreat = 0;
  int countMiss = 0;
  bool isWin = false;
  int gold = 0;  // won or lost

  std::string ToString() const {
    return name + "--" + std::to_string(point) + "--" + std::to_string(maxCombo) + "--" + (isWin ? "True" : "False");
  }
};

class GameManager : public Component, public GameServices {
 public:
  static constexpr const char* INGAME_SCENE = "InGame";
  static constexpr const char* LEADERBOARD = "High Score";
  static constexpr int LOCAL_SONG_ID = 9999;

  explicit GameManager(std::shared_ptr<GameDataScriptable> data);
  ~GameManager() override;

  static GameManager* GetInstance() { return instance.Get(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Properties over the settings store (each write saves at once).
  int AskPermissionCount() const;
  void AskPermissionCount(int value);
  bool FirstLogin() const;
  void FirstLogin(bool value);
  bool EnableEffect() const;
  void EnableEffect(bool value);
  // Whether today's login reward is still to be taken: today's calendar date
  // is later than the date of the last one (see the rule in the .cpp).
  bool IsAvailableReward() const;
  // Records today as the day the login reward was taken.
  void RecordLoginRewardTaken();
  // Today on the local clock (or the seams below): yyyymmdd, and its day of the month.
  int TodayDate() const;
  int TodayDayOfMonth() const;
  int QuestFinishCount() const;
  int AllStarCount() const;
  int LastSongPlayID() const;
  void LastSongPlayID(int value);

  // Preparing a play: the one entry, from the play start. Takes the game
  // type, the difficulty (idMode; an own file's level is its CustomLevel
  // too), the song or own file, makes the play's session (replacing the
  // last one), then prepares as below.
  void PreparePlay(const PlayRequest& request);
  void PreparePlayInOneChange(const PlayRequest& request);
  void OnPlaySong(int idSong);
  void PlayGameLocalSong();
  void CreateDataIngame(int idSong);
  void SetScaleGameSpeed();
  void CreateTheme();
  SongItemInfo* GetSongByID(int id) const;

  // The play being played or ended last; none before the first play and
  // after the player left it (EndPlay).
  PlaySession* Play() const { return play_.get(); }
  // The play is over for the player (back home): its session goes.
  void EndPlay() { play_.reset(); }
  // A play runs: made and not yet ended.
  bool IsPlaying() const { return play_ && play_->IsPlaying(); }

  // Endless continuation.
  void OnFinishSong();
  void EndlessContinue();
  int EndlessLevel() const { return play_ ? play_->EndlessLevel : 0; }

  // Combo and miss bookkeeping.
  void OnPlayerHitNormalNode(int index);
  void OnPlayerHitTrailLongNode(int index);
  void OnPlayerHitNode(int index, bool isNormalNode);
  void OnPlayerMissNode();
  void OnPlayerDie();
  void OnPlayerRevive(bool isSuccess);
  void BreakCombo();
  void OnSliceBomb() { BreakCombo(); }

  // Other hub handlers.
  void OnNodeCreate(int lane, int index);
  void OnComboReward(int countCombo);
  void OnSelectCustomLevel(int level);
  void OnPlayMyMusic(const std::string& path);
  void OnPlayMyMusic2(const std::string& title);
  void OnCollectNewSong(int id);
  void OnUpdateStar(int countNewStar);
  void OnCollectDailyReward(int rate);
  void RateGamePopup() {}

  // Services for the screens.
  int GetCurrComboCount() const { return play_ ? play_->stats.comboStreak : 0; }
  std::string GetmaxCombo() const;
  int GetPlayerPoint() const;
  int GetHighScore() const;
  // The HUD's star meter for the play as it stands.
  StarMeterReading StarMeter() const;
  int GetCurrGold() const override;
  void AddGold(int gold) override;
  PlayerPvPInfo GetPvpInfo() const;
  bool CheckRenameAvailable() const;
  bool AskAccessPermission(const std::string& permission) override;
  void AnalyticsLog(const std::string& eventName) override;
  // The rest of what the floors below ask (GameServices), over the fields below.
  int UploadPrice() const override { return cashUpload; }
  bool IsUploadPaidWithGold() const override { return isUploadCash; }
  void SetUploadPaidWithGold(bool paid) override { isUploadCash = paid; }
  bool HasPermission(const std::string& permission) const override;
  bool ShowAlert(const AlertRequest& alert) override;
  void UseAnalytics(std::shared_ptr<AnalyticsSink> sink) override { analytics = std::move(sink); }
  void UpdateLeaderBoard(int totalScore);
  void LoadAsyncScene(const std::string& sceneName);
  std::vector<int> GetListId() const;

  // The play chosen; what it counts is its session's.
  std::shared_ptr<GameDataScriptable> Data;
  ObjectHandle themePlace;
  std::unique_ptr<PlayerInfo> playerInfo;
  float ScaleGameSpeed = 2.0f;
  std::string pathCurrMyMusicSong;
  std::string TitleCurrMyMusicSong;
  ObjectHandle goTheme;
  int idMode = 0;
  SongItemInfo* songInfo = nullptr;
  // The teaching play's nodes fly at this speed scale.
  static constexpr float kTeachingSpeed = 1.0f;
  static constexpr float kTeachingHeartImmunity = 3.0f;  // seconds after a lost heart
  ModePlay gameType = ModePlay::Normal;
  ::vt::CustomLevel CustomLevel = ::vt::CustomLevel::Easy;
  bool isUploadCash = false;
  int cashUpload = 200;
  int idGenreList = 2;
  SpriteRef EnemyAvatar;

  // Seams to the outside services.
  std::shared_ptr<AnalyticsSink> analytics = std::make_shared<DebugLogAnalytics>();
  std::shared_ptr<StoragePermission> permissions = std::make_shared<DesktopPermissions>();
  // Shows the modal alert box for the floors below the screens (the app sets
  // it); without one the alert is logged and closed at once.
  std::function<void(const AlertRequest&)> showAlert;
  // Whether a quest's progress has reached its target; no quest is finished without it.
  std::function<bool(const QuestInfo&)> questIsFinished;
  // Reports a score to a leaderboard; when unset the game services are not initialised.
  std::function<void(const std::string& board, int score)> leaderboard;
  // Day of the month now; the local clock unless replaced.
  std::function<int()> dayOfMonth;
  // Today's date as yyyymmdd (LocalDate); the local clock unless replaced.
  std::function<int()> localDate;

 private:
  Task EndlessContinueTask();
  StarPlayState PlayState() const;
  IMusicAnalyzer* MusicAnalyzer() const;
  PlaySession::Context SessionContext(const PlayRequest& request);

  static inline SingleInstance<GameManager> instance{"GameManager"};
  bool listening_ = false;
  std::unique_ptr<PlaySession> play_;
};

}  // namespace vt
