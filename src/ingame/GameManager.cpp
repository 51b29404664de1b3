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
  idGenalList = 2;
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
  if (!stored && Bet > 0) {
    LogError("The stake could not be stored; the match is played for nothing");
    Bet = 0;
  }
}

void GameManager::PreparePlayInOneChange(const PlayRequest& request) {
  gameType = request.gameType;
  idMode = request.mode;
  teachingPlay = request.teaching && !request.IsOwnFile();
  practicePlay = request.practice && !request.IsMatch();
  lastResult.reset();
  lastLeagueRound.reset();
  playing_ = true;
  opponent = request.opponent;
  opponentSide = nullptr;
  Bet = 0;
  if (request.gameType == ModePlay::PvP) {
    // The stake is held for the match: taken now, paid back twice on a win.
    Bet = std::max(request.stake, 0);
    if (!Wallet::Spend(Bet)) {
      LogError("A stake of " + std::to_string(Bet) + " gold is more than the player holds or was not stored; the match is played for nothing");
      Bet = 0;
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
  if (!practicePlay) LastSongPlayID(idSong);
  CreateDataIngame(idSong);
  CreateTheme();
  CreatePointData();
  ClearData();
}

// The play start loads the in-game scene once the play is prepared.
void GameManager::PlayGameLocalSong() {
  gameType = ModePlay::LocalFile;
  // The node rules read idMode as the level: an own song plays at the level
  // the player chose, not at the last catalogue song's.
  idMode = std::clamp(static_cast<int>(CustomLevel), 0, 3);
  CreateDataIngame(LOCAL_SONG_ID);
  CreateTheme();
  ClearData();
}

void GameManager::SetupToPlay() {
  CreateTheme();
  CreatePointData();
  ClearData();
}

void GameManager::CreateDataIngame(int idSong) {
  songInfo = GetSongByID(idSong);
  SetScaleGameSpeed();
  CreatePointData();
  CreateStarData(idSong);
}

void GameManager::SetScaleGameSpeed() {
  switch (gameType) {
    case ModePlay::Normal:
    case ModePlay::PvP:
    case ModePlay::Champion:
      if (teachingPlay) {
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

void GameManager::CreatePointData() { pointHandle = std::make_unique<PointCalculate>(); }

void GameManager::CreateStarData(int idSong) {
  if (idSong == LOCAL_SONG_ID) return;
  int nodeCount = 0;
  if (songInfo && idMode >= 0 && idMode < static_cast<int>(songInfo->mode.size()))
    nodeCount = songInfo->mode[idMode].GetNodeCount();
  else
    LogWarning("No song mode " + std::to_string(idMode) + " to count the chart's nodes");
  starHandle = std::make_unique<StarCalculate>(nodeCount, [this] { return PlayState(); });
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

void GameManager::ClearData() {
  EndlessLevel = 0;
  ResetCounters();
}

void GameManager::ResetCounters() {
  lastSliceIndex = comboStreak = maxCombo = countMiss = 0;
  countPerfect = countGreat = numberGoldRewardSlice = totalNode = countHit = 0;
}

SongItemInfo* GameManager::GetSongByID(int id) const {
  for (SongItemInfo& song : Data->ListSong)
    if (song.id == id) return &song;
  return nullptr;
}

// ---- result and endless continuation ----

void GameManager::OnSongEnd() {
  if (!playing_) return;
  playing_ = false;
  if (gameType == ModePlay::LocalFile) {
    starHandle = std::make_unique<StarCalculate>(totalNode, [this] { return PlayState(); });
    starHandle->AddCount(totalNode - countMiss);
  }
  if (practicePlay) {  // a practice keeps no records and pays nothing
    lastResult = CurrentResult();
    return;
  }
  if (gameType == ModePlay::Normal) PushAnalyticsEventFirstPlay();
  // The play's record, its prize and its league round are one change of the
  // store: a kill or a full disk leaves all of it or none.
  lastResultStored = PlayerPrefs::Transact([&] {
    lastResult = CurrentResult();
    // A match's result card shows the player's avatar, equipping a first one
    // for a player who never chose: stored with the result, not after it.
    if (gameType == ModePlay::PvP || gameType == ModePlay::Champion)
      if (DataManager* dm = DataManager::GetInstance()) dm->GetAvatar();
    lastLeagueRound.reset();
    PlayRecords::Store(*lastResult, *Data);
    // The stake held at the start comes back twice on a win, stays lost otherwise.
    if (gameType == ModePlay::PvP && lastResult->WonMatch()) Wallet::Add(2LL * lastResult->stake);
    if (gameType == ModePlay::Champion) {
      // The round's other matches are drawn from the opponent's seed, so a
      // seeded league plays out alike every time.
      SeededRandom coins(opponent ? opponent->seed * 2654435761u + 1 : 1);
      lastLeagueRound = PlayRecords::StoreLeagueRound(*lastResult, coins);
    }
    return true;
  });
  if (!lastResultStored) {
    LogError("The play's result could not be stored; its gold and records are not kept");
    lastLeagueRound.reset();
  }
  if (gameType == ModePlay::PvP) Bet = 0;
  if (gameType == ModePlay::LocalFile) GameEventManager::UpdatePointLocalSongEvent.Invoke(pathCurrMyMusicSong);
}

PlayResult GameManager::CurrentResult() const {
  PlayResult result;
  result.gameType = gameType;
  result.mode = idMode;
  result.points = GetPlayerPoint();
  result.maxCombo = std::max(maxCombo, comboStreak);
  result.misses = countMiss;
  result.nodes = totalNode;
  result.hits = countHit;
  result.previousBest = GetHighScore();
  result.perfect = countPerfect;
  result.great = countGreat;
  if (opponentSide) result.opponent = opponentSide();
  result.stake = Bet;
  result.gold = numberGoldRewardSlice;
  if (gameType == ModePlay::LocalFile) {
    result.location = pathCurrMyMusicSong;
    result.title = TitleCurrMyMusicSong;
    // Own music has no chart: its stars count the created nodes that were hit.
    StarCalculate stars(totalNode, [this] { return PlayState(); });
    stars.AddCount(totalNode - countMiss);
    result.stars = stars.StarCount();
    return result;
  }
  if (songInfo) {
    result.songId = songInfo->id;
    result.title = songInfo->title;
  }
  result.stars = starHandle ? starHandle->StarCount() : 0;
  return result;
}

void GameManager::OnFinishSong() {
  // A match is one pass through the song: its end ends the match (the
  // match's screens, answering the same event, find the result made).
  if (gameType == ModePlay::PvP || gameType == ModePlay::Champion) {
    OnSongEnd();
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
  ++EndlessLevel;
  IMusicAnalyzer* music = MusicAnalyzer();
  if (!music) {
    LogWarning("No music to continue the endless play with");
    return;
  }
  music->Stop();
  music->Play();
  if (!practicePlay) music->SetPitch(music->pitch() * 1.1f);  // a practice keeps its speed
  Time::AlignFixedSteps();
}

IMusicAnalyzer* GameManager::MusicAnalyzer() const {
  NoteController* conductor = NoteController::GetInstance();
  return conductor ? conductor->musicAnalyzer : nullptr;
}

StarPlayState GameManager::PlayState() const {
  StarPlayState state;
  state.normalMode = gameType == ModePlay::Normal;
  state.endlessLevel = EndlessLevel;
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
  if (isNormalNode) {
    ++comboStreak;
    ++countHit;
    ++countPerfect;
    if (gameType == ModePlay::Normal && starHandle) starHandle->AddCount(1);
  }
  // A normal node's hit is the perfect one (the point counter is told so
  // too); a bead of a long node's trail is a great.
  if (!isNormalNode) ++countGreat;
  if (pointHandle) pointHandle->Combo(comboStreak, isNormalNode);
}

void GameManager::OnPlayerMissNode() {
  ++countMiss;
  BreakCombo();
  if (pointHandle) pointHandle->Miss();
}

void GameManager::BreakCombo() {
  GameEventManager::NewComboEvent.Invoke(comboStreak);
  ResetCombo();
}

void GameManager::ResetCombo() {
  if (comboStreak >= 21) {
    if (SoundManager* sound = SoundManager::GetInstance())
      sound->OnPlaySound("missCombo");
    else
      LogWarning("No sound service for missCombo");
  }
  maxCombo = std::max(maxCombo, comboStreak);
  comboStreak = 0;
}

// ---- other handlers ----

void GameManager::OnNodeCreate(int /*lane*/, int index) {
  if (index == lastIdNode) return;
  lastIdNode = index;
  ++totalNode;
}

void GameManager::OnComboReward(int countCombo) { numberGoldRewardSlice += countCombo; }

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

std::string GameManager::GetmaxCombo() const { return std::to_string(std::max(maxCombo, comboStreak)); }

int GameManager::GetPlayerPoint() const { return pointHandle ? pointHandle->Point() : 0; }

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

StarMeterReading GameManager::StarMeter() const {
  if (gameType == ModePlay::Normal)
    return starHandle ? StarCalculate::MeterForHits(starHandle->nodeCount(), starHandle->slideNodeCount())
                      : StarMeterReading{};
  // Every other play, own songs too, counts stars by how far into the song
  // it got, as its stored result does.
  const StarPlayState state = PlayState();
  return StarCalculate::MeterForProgress(state.endlessLevel, state.currentFrame, state.totalFrames);
}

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
  info.maxCombo = std::max(maxCombo, comboStreak);
  info.countPerfect = countPerfect;
  info.countGreat = countGreat;
  info.countMiss = countMiss;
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

void GameManager::PushAnalyticsEventFirstPlay() {
  if (PlayerPrefs::GetInt(PrefsKey::FINISH_SONG_COUNT, 0) > 1) return;
  const int stars = starHandle ? starHandle->StarCount() : 0;
  AnalyticsLog(stars > 1 ? "FIRST_FINISH_PERFECT" : "FIRST_FINISH_FAIL");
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
