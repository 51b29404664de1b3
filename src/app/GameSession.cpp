#include "app/GameSession.h"

#include <random>

#include "app/scenes/HomeScene.h"
#include "app/scenes/InGameLayout.h"
#include "app/scenes/InGameScene.h"
#include "app/scenes/PlayExit.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/GameSetting.h"
#include "data/Catalogue.h"
#include "data/DataManager.h"
#include "data/HandleJson.h"
#include "music/CloudEnvironmentInit.h"
#include "music/MusicImporter.h"
#include "music/SongDownloadManager.h"
#include "platform/DataDir.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/MusicVoice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "services/AdsManager.h"
#include "services/SoundItems.h"
#include "services/SoundManager.h"

namespace vt {
namespace {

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

  session->engine_ = std::make_unique<Engine>();
  // On a simulated clock, background work lands on the same frame every run.
  session->engine_->workers().SetResumeOnNextFrame(options.headlessAudio);
  GameSession* self = session.get();
  SceneManager::RegisterScene(GameManager::INGAME_SCENE, [self](Scene& scene) {
    BuildInGameScene(scene, *self);
    AddPlayExit(nullptr);
  });
  SceneManager::RegisterScene(HOME_SCENE, [self](Scene& scene) { BuildHomeScene(scene, *self); });
  SceneManager::RegisterScene(LOADING_SCENE, [](Scene& scene) { BuildLoadingScene(scene); });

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
  managers->AddComponent<SoundManager>(*session->sounds_);
  managers->AddComponent<AdsManager>(nullptr);
  managers->AddComponent<SongDownloadManager>();
  managers->AddComponent<MusicImporter>();
  managers->AddComponent<CloudEnvironmentInit>();
  session->engine_->EndBatch();
  session->engine_->Step(1, 0.0);
  EnsureStartingEquipment(*data);
  return session;
}

bool GameSession::StartCataloguePlay(int songId, int mode, std::string* error) {
  DataManager* data = DataManager::GetInstance();
  GameManager* game = GameManager::GetInstance();
  SongItemInfo* song = data->GetSongInfoByID(songId);
  if (!song) {
    *error = "there is no song with id " + std::to_string(songId) + " (vantorel catalogue lists them)";
    return false;
  }
  if (mode < 0 || mode > 3 || mode >= static_cast<int>(song->mode.size())) {
    *error = "mode must be 0 to 3";
    return false;
  }
  std::filesystem::path file = song->HasBuiltInClip() ? song->audioClip : DataDir() / "GameMusic" / song->fileName;
  if (!song->HasBuiltInClip() && !song->IsDownloaded()) {
    *error = "\"" + song->title + "\" is not downloaded yet: run vantorel download " + std::to_string(songId);
    return false;
  }
  std::string loadError;
  currentClip = LoadAudioClip(file, &loadError);
  if (!currentClip) {
    *error = loadError;
    return false;
  }
  game->gameType = ModePlay::Normal;
  game->idMode = mode;
  GameEventManager::UpdateSongStarEvent.Invoke(0);
  GameEventManager::PlaySongEvent.Invoke(songId);
  return SceneManager::LoadScene(GameManager::INGAME_SCENE);
}

bool GameSession::StartOwnMusicPlay(const std::filesystem::path& file, int level, std::string* error) {
  GameManager* game = GameManager::GetInstance();
  if (level < 0 || level > 3) {
    *error = "level must be easy, normal, hard or legend";
    return false;
  }
  std::string loadError;
  currentClip = LoadAudioClip(file, &loadError);
  if (!currentClip) {
    *error = loadError;
    return false;
  }
  // A file played from the command line joins the own-music list like an
  // import, so its best score is kept and shown in the own-music tab.
  MusicImporter::SaveLocalSong(file.string());
  const std::string location = MusicImporter::LocationOf(file.string());
  std::string title = file.stem().string();
  for (const LocalItemInfo& song : HandleJson::GetListLocalSong())
    if (song.url == location) title = song.title;
  // The clip is already decoded here, so the game manager hears of the song
  // directly rather than through PlayMyMusicEvent, which would make the
  // importer decode it a second time.
  game->OnPlayMyMusic(location);
  game->OnPlayMyMusic2(title);
  game->CustomLevel = static_cast<CustomLevel>(level);
  GameEventManager::ImportSuccess.Invoke();  // the game manager starts the play and loads the scene
  return true;
}

}  // namespace vt
