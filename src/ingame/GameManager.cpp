#include "ingame/GameManager.h"

#include <algorithm>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "core/Wallet.h"
#include "core/RandomSource.h"
#include "core/StringDictionary.h"
#include "data/DataManager.h"
#include "data/PlayRecords.h"
#include "ingame/IMusicAnalyzer.h"
#include "ingame/NoteController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefabs.h"
#include "platform/engine/SceneManager.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "services/SoundManager.h"

namespace vt {

GameManager::GameManager(std::shared_ptr<GameDataScriptable> data) : Data(std::move(data)) {
  if (!Data) Data = std::make_shared<GameDataScriptable>();
}

GameManager::~GameManager() { instance.Release(*this); }

void GameManager::Awake() {
  if (!instance.ClaimPersistent(*this)) return;
  BecomeCurrent();
  idGenreList = 2;
  playerInfo = std::make_unique<PlayerInfo>(
      GetListId(),
      [] {
        DataManager* dm = DataManager::GetInstance();
        return dm ? dm->GetStarCount() : 0;
      },
      [] {
        DataManager* dm = DataManager::GetInstance();
        return dm ? dm->GetAllPoint() : 0;
      });
}

void GameManager::OnEnable() {
  if (instance != this) return;
  using E = GameEventManager;
  // These stay for the whole run: the manager becomes active once.
  if (!listening_) {
    listening_ = true;
    E::PlayerHitNormalNode.AddListener(this, &GameManager::OnPlayerHitNormalNode);
    E::PlayerHitTrailLongNode.AddListener(this, &GameManager::OnPlayerHitTrailLongNode);
    E::SongEndedEvent.AddListener(this, &GameManager::OnFinishSong);
    E::NodeCreateEvent.AddListener(this, &GameManager::OnNodeCreate);
    E::OnCustomLevelSelect.AddListener(this, &GameManager::OnSelectCustomLevel);
    E::ComboRewardEvent.AddListener(this, &GameManager::OnComboReward);
    // Before the screens that answer them: the session knows the player is
    // dying before the revive panel asks it.
    E::OnPlayerDie.AddListener(this, &GameManager::OnPlayerDie);
    E::OnPlayerRevive.AddListener(this, &GameManager::OnPlayerRevive);
  }
  E::PlayerMissNodeEvent.AddListener(this, &GameManager::OnPlayerMissNode);
  E::CollectDailyRewardEvent.AddListener(this, &GameManager::OnCollectDailyReward);
  E::UpdateSongStarEvent.AddListener(this, &GameManager::OnUpdateStar);
}

void GameManager::Start() {
  if (instance != this) return;
  gameType = ModePlay::Normal;
  // Touch input is always multi-touch here, and the social-network SDK has no
  // desktop part, so there is nothing more to start.
}

void GameManager::OnDisable() {
  if (instance != this) return;
  using E = GameEventManager;
  E::UpdateSongStarEvent.RemoveListener(this, &GameManager::OnUpdateStar);
  E::PlayerMissNodeEvent.RemoveListener(this, &GameManager::OnPlayerMissNode);
  E::CollectDailyRewardEvent.RemoveListener(this, &GameManager::OnCollectDailyReward);
}

void GameManager::OnDestroy() {
  if (instance != this) return;
  StopBeingCurrent();
  using E = GameEventManager;
  // A plain removal: the hub would skip a destroyed owner anyway, but a new
  // manager made later must not find stale registrations.
  E::PlayerHitNormalNode.RemoveListener(this, &GameManager::OnPlayerHitNormalNode);
  E::PlayerHitTrailLongNode.RemoveListener(this, &GameManager::OnPlayerHitTrailLongNode);
  E::SongEndedEvent.RemoveListener(this, &GameManager::OnFinishSong);
  E::NodeCreateEvent.RemoveListener(this, &GameManager::OnNodeCreate);
  E::OnCustomLevelSelect.RemoveListener(this, &GameManager::OnSelectCustomLevel);
  E::ComboRewardEvent.RemoveListener(this, &GameManager::OnComboReward);
  E::OnPlayerDie.RemoveListener(this, &GameManager::OnPlayerDie);
  E::OnPlayerRevive.RemoveListener(this, &GameManager::OnPlayerRevive);
  instance.Release(*this);
}

// ---- properties ----

int GameManager::AskPermissionCount() const { return PlayerPrefs::GetInt(PrefsKey::ASK_PERMISSION_COUNT, 0); }

void GameManager::AskPermissionCount(int value) {
  PlayerPrefs::SetInt(PrefsKey::ASK_PERMISSION_COUNT, value);
  PlayerPrefs::Save();
}

bool GameManager::FirstLogin() const { return PlayerPrefs::GetInt(PrefsKey::FirstLogin, 1) == 1; }

void GameManager::FirstLogin(bool value) {
  if (value) return;
  PlayerPrefs::SetInt(PrefsKey::FirstLogin, 0);
  PlayerPrefs::Save();
}

bool GameManager::EnableEffect() const { return PlayerPrefs::GetInt(PrefsKey::ENABLE_EFFECT, 1) == 1; }

void GameManager::EnableEffect(bool value) {
  PlayerPrefs::SetInt(PrefsKey::ENABLE_EFFECT, value ? 1 : 0);
  PlayerPrefs::Save();
}

int GameManager::TodayDate() const { return localDate ? localDate() : LocalDate(); }

int GameManager::TodayDayOfMonth() const {
  if (dayOfMonth) return dayOfMonth();
  return localDate ? localDate() % 100 : LocalDayOfMonth();
}

// The whole calendar date decides, not the day of the month alone: the 5th of
// a later month is a new day, and a clock set back to (or before) the date of
// the last reward gives nothing until that date has passed. A save from
// before the date was kept has only the day number, which decides as it did.
// A reward taken while the clock was far ahead counts as taken today, and
// that date is stored in its place (the rule alone would find it taken every
// day until the clock catches up).
bool GameManager::IsAvailableReward() const {
  const int lastDate = PlayerPrefs::GetInt(PrefsKey::LAST_DAY_LOGIN_DATE, 0);
  if (lastDate > 0) {
    const int today = TodayDate();
    const int settled = DateNoLaterThanTomorrow(lastDate, today);
    if (settled != lastDate) {
      PlayerPrefs::Transact([&] {
        PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, today % 100);
        PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN_DATE, today);
        return true;
      });
    }
    return today > settled;
  }
  return PlayerPrefs::GetInt(PrefsKey::LAST_DAY_LOGIN, 0) != TodayDayOfMonth();
}

void GameManager::RecordLoginRewardTaken() {
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, TodayDayOfMonth());
  PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN_DATE, TodayDate());
  PlayerPrefs::Save();
}

int GameManager::QuestFinishCount() const {
  if (!questIsFinished) return 0;
  int count = 0;
  for (const QuestInfo& quest : Data->quests)
    if (questIsFinished(quest) && !quest.IsTakeReward()) ++count;
  return count;
}

int GameManager::AllStarCount() const {
  int songs = 0;
  for (const SongItemInfo& song : Data->ListSong)
    if (!song.isRemoveSong) ++songs;
  return 3 * songs;
}

int GameManager::LastSongPlayID() const { return PlayerPrefs::GetInt(PrefsKey::ID_NEW_UNLOCK_SONG, 0); }

void GameManager::LastSongPlayID(int value) {
  PlayerPrefs::SetInt(PrefsKey::ID_NEW_UNLOCK_SONG, value);
  PlayerPrefs::Save();
}

// ---- preparing a play ----

void GameManager::PreparePlay(const PlayRequest& request) {
  // What the start stores (the stake, the song started, the theme drawn) is
  // one change of the store.
  const bool stored = PlayerPrefs::Transact([&] {
    PreparePlayInOneChange(request);
    return true;
  });
  if (!stored && play_ && play_->Bet > 0) {
    LogError("The stake could not be stored; the match is played for nothing");
    play_->Bet = 0;
  }
}

PlaySession::Context GameManager::SessionContext(const PlayRequest& request) {
  PlaySession::Context context;
  context.data = Data;
  if (!request.IsOwnFile()) context.song = GetSongByID(request.songId);
  if (SongItemInfo* song = context.song; song && request.mode >= 0 && request.mode < static_cast<int>(song->mode.size()))
    context.chartNodes = song->mode[request.mode].GetNodeCount();
  else if (!request.IsOwnFile())
    LogWarning("No song mode " + std::to_string(request.mode) + " to count the chart's nodes");
  context.previousBest = [this] { return GetHighScore(); };
  context.progress = [this] { return PlayState(); };
  context.analyticsLog = [this](const std::string& name) { AnalyticsLog(name); };
  return context;
}

void GameManager::PreparePlayInOneChange(const PlayRequest& request) {
  gameType = request.gameType;
  idMode = request.mode;
  play_ = std::make_unique<PlaySession>(request, SessionContext(request));
  if (request.gameType == ModePlay::PvP) {
    // The stake is held for the match: taken now, paid back twice on a win.
    int& bet = play_->Bet;
    bet = std::max(request.stake, 0);
    if (!Wallet::Spend(bet)) {
      LogError("A stake of " + std::to_string(bet) + " gold is more than the player holds or was not stored; the match is played for nothing");
      bet = 0;
    }
  }
  EnemyAvatar = request.opponent ? SpriteRef{request.opponent->avatar} : SpriteRef{};
  if (request.IsOwnFile()) {
    CustomLevel = request.Level();
    OnPlayMyMusic(request.location);
    OnPlayMyMusic2(request.title);
    PlayGameLocalSong();
    return;
  }
  // The catalogue's selection first: the theme drawn below equips through it.
  if (DataManager* dm = DataManager::GetInstance()) dm->OnPlaySong(request.songId);
  OnPlaySong(request.songId);
}

void GameManager::OnPlaySong(int idSong) {
  if (!play_ || !play_->practicePlay) LastSongPlayID(idSong);
  CreateDataIngame(idSong);
  CreateTheme();
}

// The play start loads the in-game scene once the play is prepared.
void GameManager::PlayGameLocalSong() {
  gameType = ModePlay::LocalFile;
  // The node rules read idMode as the level: an own song plays at the level
  // the player chose, not at the last catalogue song's.
  idMode = std::clamp(static_cast<int>(CustomLevel), 0, 3);
  CreateDataIngame(LOCAL_SONG_ID);
  CreateTheme();
}

void GameManager::CreateDataIngame(int idSong) {
  songInfo = GetSongByID(idSong);
  SetScaleGameSpeed();
}

void GameManager::SetScaleGameSpeed() {
  switch (gameType) {
    case ModePlay::Normal:
    case ModePlay::PvP:
    case ModePlay::Champion:
      if (play_ && play_->teachingPlay) {
        ScaleGameSpeed = kTeachingSpeed;
      } else if (songInfo && idMode >= 0 && idMode < static_cast<int>(songInfo->mode.size())) {
        ScaleGameSpeed = songInfo->mode[idMode].scaleSpeed;
      } else {
        // No song mode to read: keep the authored default rather than a stale scale.
        LogWarning("No song mode " + std::to_string(idMode) + " for the speed scale");
        ScaleGameSpeed = Song{}.scaleSpeed;
      }
      return;
    case ModePlay::LocalFile:
      switch (static_cast<int>(CustomLevel)) {
        case 0: ScaleGameSpeed = 1.4f; return;
        case 1: ScaleGameSpeed = 1.7f; return;
        case 2: ScaleGameSpeed = 2.0f; return;
        case 3: ScaleGameSpeed = 2.2f; return;
        default: ScaleGameSpeed = 1.5f; return;
      }
  }
  ScaleGameSpeed = 1.55f;
}

void GameManager::CreateTheme() {
  if (GameObject* old = goTheme.Get()) GameObject::Destroy(old);
  goTheme = {};
  DataManager* dm = DataManager::GetInstance();
  ThemeInfo* theme = dm ? dm->GetRandomTheme() : nullptr;
  if (!theme) {
    LogWarning("No theme to show behind the lanes");
    return;
  }
  GameObject* place = themePlace.Get();
  const Vec3 position = place ? place->transform().position() : Vec3{};
  if (GameObject* obj = Prefabs::Instantiate(theme->prefabTheme, position, Quat::Identity(), place))
    goTheme = obj->handle();
}

SongItemInfo* GameManager::GetSongByID(int id) const {
  for (SongItemInfo& song : Data->ListSong)
    if (song.id == id) return &song;
  return nullptr;
}

// ---- endless continuation ----

void GameManager::OnFinishSong() {
  // A match is one pass through the song: its end ends the match (the
  // match's screens, answering the same event, find the result made).
  if (play_ && play_->IsMatch()) {
    play_->OnPassEnded();
    return;
  }
  StartCoroutine(EndlessContinueTask());
}

Task GameManager::EndlessContinueTask() {
  co_await DelayRealtime(1500);
  GameEventManager::StartRhythm.Invoke();
  EndlessContinue();
}

void GameManager::EndlessContinue() {
  LogInfo("Replay");
  if (play_) ++play_->EndlessLevel;
  IMusicAnalyzer* music = MusicAnalyzer();
  if (!music) {
    LogWarning("No music to continue the endless play with");
    return;
  }
  music->Stop();
  music->Play();
  if (!play_ || !play_->practicePlay) music->SetPitch(music->pitch() * 1.1f);  // a practice keeps its speed
  Time::AlignFixedSteps();
}

IMusicAnalyzer* GameManager::MusicAnalyzer() const {
  NoteController* conductor = NoteController::GetInstance();
  return conductor ? conductor->musicAnalyzer : nullptr;
}

StarPlayState GameManager::PlayState() const {
  StarPlayState state;
  state.normalMode = gameType == ModePlay::Normal;
  state.endlessLevel = EndlessLevel();
  if (IMusicAnalyzer* music = MusicAnalyzer()) {
    state.currentFrame = music->currentFrame();
    state.totalFrames = music->totalFrames();
  }
  return state;
}

// ---- combo and misses ----

void GameManager::OnPlayerHitNormalNode(int index) { OnPlayerHitNode(index, true); }

void GameManager::OnPlayerHitTrailLongNode(int index) { OnPlayerHitNode(index, false); }

void GameManager::OnPlayerHitNode(int /*index*/, bool isNormalNode) {
  if (play_) play_->OnHit(isNormalNode);
}

void GameManager::OnPlayerMissNode() {
  if (play_) play_->OnMiss();
}

void GameManager::OnPlayerDie() {
  if (play_) play_->OnPlayerDie();
}

void GameManager::OnPlayerRevive(bool isSuccess) {
  if (play_) play_->OnPlayerRevive(isSuccess);
}

void GameManager::BreakCombo() {
  if (play_) play_->BreakCombo();
}

// ---- other handlers ----

void GameManager::OnNodeCreate(int /*lane*/, int index) {
  if (play_) play_->OnNodeCreated(index);
}

void GameManager::OnComboReward(int countCombo) {
  if (play_) play_->OnGoldPicked(countCombo);
}

void GameManager::OnSelectCustomLevel(int level) {
  if (level == 1)
    CustomLevel = ::vt::CustomLevel::Easy;
  else if (level == 2)
    CustomLevel = ::vt::CustomLevel::Normal;
  else
    CustomLevel = ::vt::CustomLevel::Hard;
}

void GameManager::OnPlayMyMusic(const std::string& path) {
  gameType = ModePlay::LocalFile;
  pathCurrMyMusicSong = path;
}

void GameManager::OnPlayMyMusic2(const std::string& title) { TitleCurrMyMusicSong = title; }

void GameManager::OnCollectNewSong(int id) { LastSongPlayID(id); }

void GameManager::OnUpdateStar(int /*countNewStar*/) {}

void GameManager::OnCollectDailyReward(int /*rate*/) {}

// ---- services ----

std::string GameManager::GetmaxCombo() const { return std::to_string(play_ ? play_->stats.MaxCombo() : 0); }

int GameManager::GetPlayerPoint() const { return play_ ? play_->stats.Points() : 0; }

int GameManager::GetHighScore() const {
  switch (gameType) {
    case ModePlay::LocalFile:
      return PlayRecords::OwnSongBest(pathCurrMyMusicSong);
    case ModePlay::Normal:
      if (songInfo && idMode >= 0 && idMode < static_cast<int>(songInfo->mode.size()))
        return songInfo->mode[idMode].Point();
      return 0;
    default:
      return 0;
  }
}

StarMeterReading GameManager::StarMeter() const { return play_ ? play_->StarMeter() : StarMeterReading{}; }

int GameManager::GetCurrGold() const { return playerInfo ? playerInfo->Gold() : 0; }

void GameManager::AddGold(int gold) {
  if (!playerInfo) {
    LogError("AddGold before the player profile exists");
    return;
  }
  Wallet::Add(gold);
}

PlayerPvPInfo GameManager::GetPvpInfo() const {
  PlayerPvPInfo info;
  info.name = PlayerInfo::StoredName();
  if (DataManager* dm = DataManager::GetInstance())
    if (AvatarItemInfo* avatar = dm->GetAvatar()) info.avatar = avatar->icon;
  info.point = GetPlayerPoint();
  if (play_) {
    const PlayStats& stats = play_->stats;
    info.maxCombo = stats.MaxCombo();
    info.countPerfect = stats.countPerfect;
    info.countGreat = stats.countGreat;
    info.countMiss = stats.countMiss;
  }
  return info;
}

bool GameManager::CheckRenameAvailable() const { return PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME, 0) == 0; }

bool GameManager::HasPermission(const std::string& permission) const {
  return !permissions || permissions->HasUserAuthorizedPermission(permission);
}

bool GameManager::ShowAlert(const AlertRequest& alert) {
  if (!showAlert) return false;
  showAlert(alert);
  return true;
}

bool GameManager::AskAccessPermission(const std::string& permission) {
  if (permissions && permissions->HasUserAuthorizedPermission(permission)) return true;
  AskPermissionCount(AskPermissionCount() + 1);
  AlertRequest alert;
  if (AskPermissionCount() < 3) {
    alert.title = StringDictionary::STRING_515();
    alert.content = StringDictionary::STRING_512();
  } else {
    alert.title = StringDictionary::STRING_514();
    alert.content = StringDictionary::STRING_513();
  }
  alert.colour = "white";
  std::shared_ptr<StoragePermission> platform = permissions;
  alert.onClose = [platform, permission] {
    if (platform) platform->RequestUserPermission(permission);
  };
  if (showAlert) {
    showAlert(alert);
  } else {
    LogInfo(alert.title + ": " + alert.content);
    alert.onClose();
  }
  return false;
}

void GameManager::AnalyticsLog(const std::string& eventName) {
  if (!analytics) return;
  const std::string status = analytics->CheckDependencies();
  if (status != AnalyticsSink::AVAILABLE) {
    LogError("Could not resolve all analytics dependencies: " + status);
    return;
  }
  analytics->LogEvent(eventName, eventName, eventName);
}

void GameManager::UpdateLeaderBoard(int totalScore) {
  if (leaderboard) leaderboard(LEADERBOARD, totalScore);
}

void GameManager::LoadAsyncScene(const std::string& /*sceneName*/) {
  if (!SceneManager::LoadSceneAsync(INGAME_SCENE)) LogError("Could not start loading " + std::string(INGAME_SCENE));
}

std::vector<int> GameManager::GetListId() const {
  std::vector<int> ids;
  for (const SongItemInfo& song : Data->ListSong)
    for (const Song& mode : song.mode) ids.push_back(mode.id);
  return ids;
}

}  // namespace vt
