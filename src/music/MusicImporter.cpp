#include "music/MusicImporter.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameEventManager.h"
#include "core/SongCollection.h"
#include "core/GameServices.h"
#include "core/StringDictionary.h"
#include "core/Wallet.h"
#include "data/HandleJson.h"
#include "music/OwnSongTags.h"
#include "music/SongDecoding.h"
#include "platform/audio/AudioProbe.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/Log.h"
#include "platform/Utf8Text.h"

namespace vt {
namespace {

std::string PathOfLocation(const std::string& location) {
  const std::string scheme = MusicImporter::FILE_SCHEME;
  return location.rfind(scheme, 0) == 0 ? location.substr(scheme.size()) : location;
}

// Gone means the path names nothing any more (ENOENT, or ENOTDIR: a folder on
// the way is now a file). Any other failure to look (no permission, an I/O
// error, a path too long) says nothing about the song, so the play tries and
// the decoder tells the player why it cannot read it.
bool FileIsGone(const std::string& path) {
  std::error_code ec;
  return std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found;
}

}  // namespace

MusicImporter::MusicImporter() = default;

MusicImporter::~MusicImporter() { instance.Release(*this); }

std::function<AudioClipPtr()> MusicImporter::ImportClipSource() {
  return [] { return instance.Get() ? instance.Get()->importClip : nullptr; };
}

void MusicImporter::Awake() { instance.ClaimPersistent(*this); }

void MusicImporter::Start() {
  if (instance != this || listening_) return;
  GameEventManager::FileSelectedEvent.AddListener(this, &MusicImporter::OnFileSelected);
  GameEventManager::PlayMyMusicEvent.AddListener(this, &MusicImporter::OnPlayLocalSong);
  listening_ = true;
}

void MusicImporter::OnDestroy() {
  if (listening_) {
    GameEventManager::FileSelectedEvent.RemoveListener(this, &MusicImporter::OnFileSelected);
    GameEventManager::PlayMyMusicEvent.RemoveListener(this, &MusicImporter::OnPlayLocalSong);
  }
  listening_ = false;
  instance.Release(*this);
}

std::string MusicImporter::LocationOf(const std::string& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  if (ec) full = path;
  return FILE_SCHEME + full.lexically_normal().string();
}

ImportResult MusicImporter::ImportSelectedFile(const std::string& path) {
  ImportResult refused;
  refused.location = LocationOf(path);
  if (!CheckAudioFile(path, &refused.error)) {
    refused.status = ImportResult::Status::NotAudio;
    Alert(refused.error);
    return refused;
  }
  GameServices* game = GameServices::Current();
  if (game && game->IsUploadPaidWithGold()) {
    if (!Wallet::Spend(game->UploadPrice())) {
      refused.status = ImportResult::Status::NotEnoughCash;
      refused.error = StringDictionary::NotEnoughGold(game->UploadPrice());
      Alert(refused.error);
      return refused;
    }
  }
  ImportResult result = RecordSong(path);
  if (result.status == ImportResult::Status::StoreFailed) Alert(result.error);
  return result;
}

ImportResult MusicImporter::SaveLocalSong(const std::string& path) {
  ImportResult refused;
  refused.location = LocationOf(path);
  if (!CheckAudioFile(path, &refused.error)) {
    refused.status = ImportResult::Status::NotAudio;
    return refused;
  }
  return RecordSong(path);
}

ImportResult MusicImporter::RecordSong(const std::string& path) {
  ImportResult result;
  result.location = LocationOf(path);
  const std::string fullPath = PathOfLocation(result.location);
  // The tags are for showing; the location keeps the path's bytes as they are.
  const OwnSongFacts facts = ReadOwnSongFacts(fullPath);
  result.title = facts.title;

  LocalItemInfo record(result.title, result.location, 0, 0);
  record.artist = facts.artist;
  record.album = facts.album;
  record.lengthMs = facts.lengthMs;
  // Checked against the list as stored now, which other processes of the game may have changed.
  bool duplicate = false;
  const bool stored = HandleJson::Update([&](std::vector<LocalItemInfo>& list) {
    duplicate = HandleJson::CheckDuplicate(list, record);
    if (duplicate) return false;
    list.push_back(record);
    return true;
  });
  if (duplicate) {
    result.status = ImportResult::Status::DuplicateTitle;
    LogInfo("Own song \"" + result.title + "\" is already listed; " + fullPath + " not added");
  } else if (stored) {
    result.status = ImportResult::Status::Added;
    LogInfo("Own song \"" + result.title + "\" added from " + fullPath);
    CollectOwnSong();
  } else {
    // The list in memory has the record; only writing the store failed.
    result.status = ImportResult::Status::StoreFailed;
    result.error = "The song list could not be saved; the song may be missing next time";
  }
  GameEventManager::OnChangeLocalSongList.Invoke();
  return result;
}

void MusicImporter::OnPlayLocalSong(const std::string& location) {
  const std::string path = PathOfLocation(location);
  // Any later request, even one for a song that has gone, overtakes running loads.
  const std::uint64_t request = ++request_;
  if (FileIsGone(path)) {
    SongGone(location, StringDictionary::Get("VT_UI_SONG_GONE"));
    return;
  }
  StartCoroutine(LoadTask(location, path, request));
}

Task MusicImporter::LoadTask(std::string location, std::string path, std::uint64_t request) {
  const LoadingMark mark(loading_);
  auto decoding = DecodeSongOnWorker(path);
  std::optional<DecodedSong> decoded = co_await decoding;
  DecodedSong finished = decoded ? std::move(*decoded) : DecodedSong{nullptr, "The song could not be decoded"};

  if (request != request_) {
    LogInfo("Load of " + path + " was overtaken by a later play request");
    co_return;
  }
  if (!finished.clip) {
    LogError("Own song " + path + " does not load: " + finished.error);
    // Only a file that is really gone loses its record (and its best score).
    if (FileIsGone(path)) SongGone(location, StringDictionary::Get("VT_UI_SONG_GONE"));
    else Alert(finished.error);
    co_return;
  }
  if (GameServices* game = GameServices::Current()) game->AnalyticsLog("FileImportSuccess");
  Dispose(std::exchange(importClip, std::move(finished.clip)));
  GameEventManager::ImportSuccess.Invoke();
}

void MusicImporter::Dispose(AudioClipPtr old) {
  // Handing back the pages of a long song takes tens of milliseconds: when
  // ours is the last hold on the old clip, let it go on a worker (with the
  // job, even if the job never runs).
  if (!old || old.use_count() > 1) return;
  Engine::Current()->workers().Post([clip = std::move(old)]() mutable { clip.reset(); }, {});
}

void MusicImporter::SongGone(const std::string& location, const std::string& message) {
  HandleJson::DeleteLocalSong(location);
  Alert(message, [] { GameEventManager::OnChangeLocalSongList.Invoke(); });
}

void MusicImporter::Alert(const std::string& content, std::function<void()> onClose) {
  if (alert) {
    alert(content, std::move(onClose));
    return;
  }
  GameServices* game = GameServices::Current();
  if (game && game->ShowAlert(AlertRequest{"Alert", content, "white", onClose})) return;
  LogWarning("Alert: " + content);
  if (onClose) onClose();
}

}  // namespace vt
