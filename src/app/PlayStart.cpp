#include "app/PlayStart.h"

#include "core/GameEventManager.h"
#include "data/DataManager.h"
#include "ingame/GameManager.h"
#include "music/MusicImporter.h"
#include "music/SongDownloadManager.h"
#include "platform/DataDir.h"
#include "platform/audio/AudioProbe.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/Log.h"

namespace vt {
namespace {

SongItemInfo* CatalogueSong(int id) {
  DataManager* data = DataManager::GetInstance();
  return data ? data->GetSongInfoByID(id) : nullptr;
}

// "file://" + path → path.
std::string FileOfLocation(const std::string& location) {
  const std::string scheme = MusicImporter::FILE_SCHEME;
  return location.rfind(scheme, 0) == 0 ? location.substr(scheme.size()) : location;
}

// The file a request's song decodes from.
std::filesystem::path SongFileOf(const PlayRequest& request) {
  if (request.IsOwnFile()) return FileOfLocation(request.location);
  SongItemInfo* song = CatalogueSong(request.songId);
  return song->HasBuiltInClip() ? std::filesystem::path(song->audioClip) : CacheDir() / "GameMusic" / song->fileName;
}

}  // namespace

PlayStart::~PlayStart() { StopWaiting(); }

bool PlayStart::Begin(PlayRequest request, ClipLoad load, std::string* error) {
  if (!Check(request, error)) return false;
  const bool hasClip = request.clip || request.pendingClip;
  if (!hasClip && load == ClipLoad::Now && !LoadClipNow(request, error)) return false;
  if (!hasClip && load == ClipLoad::InScene && !DecodeInScene(request, error)) return false;
  // The song loader takes one song at a time and would hand over the first
  // song's clip for the second: refuse rather than play the wrong music.
  SongDownloadManager* downloads = SongDownloadManager::GetInstance();
  if (!request.clip && !request.pendingClip && !request.IsOwnFile() && downloads && downloads->IsLoadingSong()) {
    *error = "Another song is loading.";
    return false;
  }
  StopWaiting();
  Prepare(std::move(request));
  return current_.clip || current_.pendingClip ? LoadInGame(error) : LoadInBackground(error);
}

void PlayStart::End() {
  if (GameManager* gm = GameManager::GetInstance()) gm->EndPlay();
}

bool PlayStart::Check(const PlayRequest& request, std::string* error) const {
  if (!GameManager::GetInstance()) {
    *error = "the game is not ready to play";
    return false;
  }
  if (request.IsOwnFile()) {
    if (request.mode < 0 || request.mode > 3) {
      *error = "level must be easy, normal, hard or legend";
      return false;
    }
    if (request.location.empty()) {
      *error = "no file to play";
      return false;
    }
    return true;
  }
  SongItemInfo* song = CatalogueSong(request.songId);
  if (!song) {
    *error = "there is no song with id " + std::to_string(request.songId) + " (vantorel catalogue lists them)";
    return false;
  }
  if (request.mode < 0 || request.mode > 3 || request.mode >= static_cast<int>(song->mode.size())) {
    *error = "mode must be 0 to 3";
    return false;
  }
  if (!request.clip && !song->HasBuiltInClip() && !song->IsDownloaded()) {
    *error = "\"" + song->title + "\" is not downloaded yet: run vantorel download " + std::to_string(song->id);
    return false;
  }
  return true;
}

bool PlayStart::LoadClipNow(PlayRequest& request, std::string* error) const {
  request.clip = LoadAudioClip(SongFileOf(request), error);
  return request.clip != nullptr;
}

bool PlayStart::DecodeInScene(PlayRequest& request, std::string* error) const {
  Engine* engine = Engine::Current();
  if (!engine) return LoadClipNow(request, error);
  const std::filesystem::path file = SongFileOf(request);
  if (!CheckAudioFile(file, error)) return false;
  request.pendingClip = std::make_shared<PendingClip>(engine->workers(), file);
  return true;
}

void PlayStart::Prepare(PlayRequest request) {
  current_ = std::move(request);
  GameManager::GetInstance()->PreparePlay(current_);
  if (!current_.IsOwnFile()) {
    GameEventManager::UpdateSongStarEvent.Invoke(0);
    GameEventManager::PlaySongEvent.Invoke(current_.songId);
  }
}

bool PlayStart::LoadInBackground(std::string* error) {
  if (current_.IsOwnFile()) {
    MusicImporter* importer = MusicImporter::GetInstance();
    if (!importer) {
      *error = "Your songs cannot be played right now.";
      return false;
    }
    ownFileReady_ = GameEventManager::ImportSuccess.AddListener([this] {
      MusicImporter* loaded = MusicImporter::GetInstance();
      OnClipReady(loaded ? loaded->importClip : nullptr);
    });
    importer->OnPlayLocalSong(current_.location);
    return true;
  }
  SongDownloadManager* downloads = SongDownloadManager::GetInstance();
  if (!downloads) {
    *error = "This song cannot be played right now.";
    return false;
  }
  // The loader announces the clip on OnNormalLoadFileFinish; only the last asker is answered.
  GameEventManager::OnNormalLoadFileFinish.RemoveAllListeners();
  catalogueReady_ = GameEventManager::OnNormalLoadFileFinish.AddListener([this] {
    SongDownloadManager* loaded = SongDownloadManager::GetInstance();
    OnClipReady(loaded ? loaded->GetCurrSong() : nullptr);
  });
  downloads->LoadSongClip(*CatalogueSong(current_.songId));
  return true;
}

void PlayStart::OnClipReady(AudioClipPtr clip) {
  StopWaiting();
  current_.clip = std::move(clip);
  std::string error = "no clip";
  if (!current_.clip || !LoadInGame(&error)) LogError("The play did not start: " + error);
}

bool PlayStart::LoadInGame(std::string* error) {
  if (!SceneManager::LoadScene(GameManager::INGAME_SCENE)) {
    *error = "the in-game scene could not be loaded";
    return false;
  }
  return true;
}

void PlayStart::StopWaiting() {
  GameEventManager::OnNormalLoadFileFinish.RemoveListener(catalogueReady_);
  GameEventManager::ImportSuccess.RemoveListener(ownFileReady_);
  catalogueReady_ = ownFileReady_ = 0;
}

}  // namespace vt
