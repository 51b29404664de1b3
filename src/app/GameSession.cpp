#include "app/GameSession.h"

#include <random>

#include "app/scenes/CalibrateScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/InGameLayout.h"
#include "app/scenes/InGameScene.h"
#include "app/scenes/PlayExit.h"
#include "core/GameEventManager.h"
#include "core/GameSetting.h"
#include "data/Catalogue.h"
#include "data/DataManager.h"
#include "data/HandleJson.h"
#include "ingame/GameManager.h"
#include "music/CloudEnvironmentInit.h"
#include "music/MusicImporter.h"
#include "music/SongDownloadManager.h"
#include "platform/audio/MusicVoice.h"
#include "platform/DataDir.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/QuestManager.h"
#include "rewards/QuestRewards.h"
#include "services/AdsManager.h"
#include "services/SoundItems.h"
#include "services/SoundManager.h"
#include "ui/AlertUIPanel.h"

namespace vt {
namespace {

// Alerts of the floors below the screens (the game manager, the importer)
// open the home screen's alert box when one is up, else they are logged.
void ShowInAlertBox(const AlertRequest& alert) {
  if (AlertUIPanel* box = AlertUIPanel::GetInstance()) {
    box->ShowText(alert.title, alert.content, [onClose = alert.onClose](bool) {
      if (onClose) onClose();
    }, false, alert.colour);
    return;
  }
  LogWarning(alert.title + ": " + alert.content);
  if (alert.onClose) alert.onClose();
}

// The first start unlocks and equips the first aircraft and node skin. The
// home screen does it on the player's very first start; a play started
// directly from the command line on a fresh data dir needs it too.
void EnsureStartingEquipment(DataManager& data) {
  if (data.GameData().airCraftShips.empty()) return;
  if (PlayerPrefs::GetString(data.GameData().airCraftShips[0]->key, "").empty()) data.FirstLogin();
}

}  // namespace

GameSession::~GameSession() {
  // Scene objects go before the audio they play through.
  engine_.reset();
  sounds_.reset();
  audio_.reset();
}

std::unique_ptr<GameSession> GameSession::Start(const GameSessionOptions& options) {
  std::unique_ptr<GameSession> session(new GameSession());
  session->options_ = options;
  session->seed_ = options.seed ? options.seed : std::random_device{}();

  session->catalogue_ = LoadGameCatalogue();
  if (!session->catalogue_) return nullptr;

  SetFastMusicResampling(options.headlessAudio);
  session->audio_ = options.headlessAudio ? AudioOutput::OpenNull(44100) : AudioOutput::Open();
  if (!session->audio_) {
    LogWarning("no audio device could be opened; playing silently");
    session->audio_ = AudioOutput::OpenNull(44100);
  }
  session->sounds_ = std::make_unique<SoundToolkit>(&session->audio_->mixer());
  RegisterGameSoundItems(*session->sounds_, session->audio_->device().SampleRate());
  // The player's sound levels from the settings screen, as last chosen.
  session->audio_->mixer().SetMusicLevel(GameSetting::MusicVolume());
  session->sounds_->SetCategoryVolume(kSoundCategoryEnvironment, GameSetting::EffectsVolume());

  session->engine_ = std::make_unique<Engine>();
  // On a simulated clock, background work lands on the same frame every run.
  session->engine_->workers().SetResumeOnNextFrame(options.headlessAudio);
  GameSession* self = session.get();
  SceneManager::RegisterScene(GameManager::INGAME_SCENE, [self](Scene& scene) {
    BuildInGameScene(scene, *self, self->CurrentPlay());
    AddPlayExit(nullptr);
  });
  SceneManager::RegisterScene(HOME_SCENE, [self](Scene& scene) {
    self->plays_.End();  // back home, the last play is over for good
    BuildHomeScene(scene, *self);
  });
  SceneManager::RegisterScene(LOADING_SCENE, [](Scene& scene) { BuildLoadingScene(scene); });
  SceneManager::RegisterScene(CALIBRATE_SCENE, [self](Scene&) { BuildCalibrateScene(*self, true); });

  auto random = std::make_shared<SeededRandom>(session->seed_);
  RegisterThemeTemplates(*session);
  session->engine_->BeginBatch();  // the managers wake together, once all exist
  GameObject* managers = GameObject::Create("Managers");
  GameObject::DontDestroyOnLoad(managers);
  GameObject* themePlace = GameObject::Create("ThemePlace", managers);
  themePlace->transform().SetPosition({0, ingame_layout::kGroundHeight, ingame_layout::kThemeDepth});
  managers->AddComponent<GameSetting>(&Localization::GetInstance());
  auto* data = managers->AddComponent<DataManager>(session->catalogue_, random);
  auto* game = managers->AddComponent<GameManager>(session->catalogue_);
  game->themePlace = themePlace->handle();
  game->showAlert = ShowInAlertBox;
  managers->AddComponent<SoundManager>(*session->sounds_);
  managers->AddComponent<AdsManager>(nullptr);
  managers->AddComponent<SongDownloadManager>();
  managers->AddComponent<MusicImporter>();
  managers->AddComponent<CloudEnvironmentInit>();
  game->questIsFinished = [](const QuestInfo& quest) { return quest.IsFinish(PlayerTotalPoints()); };
  session->engine_->EndBatch();
  session->engine_->Step(1, 0.0);
  EnsureStartingEquipment(*data);
  // The quest counters start after the starting equipment: what every
  // player is given is not collected.
  session->engine_->BeginBatch();
  managers->AddComponent<QuestManager>();
  session->engine_->EndBatch();
  return session;
}

bool GameSession::Play(PlayRequest request, ClipLoad load, std::string* error) {
  return plays_.Begin(std::move(request), load, error);
}

bool GameSession::StartCataloguePlay(int songId, int mode, std::string* error, std::optional<float> practice,
                                     ClipLoad load) {
  PlayRequest request = PlayRequest::Catalogue(songId, mode);
  if (practice) request = request.AsPractice(*practice);
  return Play(std::move(request), load, error);
}

bool GameSession::StartOwnMusicPlay(const std::filesystem::path& file, int level, std::string* error,
                                    std::optional<float> practice, ClipLoad load) {
  if (level < 0 || level > 3) {
    *error = "level must be easy, normal, hard or legend";
    return false;
  }
  // A file played from the command line joins the own-music list like an
  // import, so its best score is kept and shown in the own-music tab.
  MusicImporter::SaveLocalSong(file.string());
  const std::string location = MusicImporter::LocationOf(file.string());
  std::string title = file.stem().string();
  for (const LocalItemInfo& song : HandleJson::GetListLocalSong())
    if (song.url == location) title = song.title;
  PlayRequest request = PlayRequest::OwnFile(location, title, static_cast<CustomLevel>(level));
  if (practice) request = request.AsPractice(*practice);
  return Play(std::move(request), load, error);
}

}  // namespace vt
