#include "music/MusicImporter.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>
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
#include "platform/PlayerPrefs.h"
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
  ImportResult result;
  bool shortOfGold = false;
  // The price and the record are one change: a failed save neither takes
  // the gold nor lists the song.
  const bool stored = PlayerPrefs::Transact([&] {
    if (game && game->IsUploadPaidWithGold() && !Wallet::Spend(game->UploadPrice())) {
      shortOfGold = true;
      return false;
    }
    result = RecordSong(path);
    return result.status != ImportResult::Status::StoreFailed;
  });
  if (shortOfGold) {
    refused.status = ImportResult::Status::NotEnoughCash;
    refused.error = StringDictionary::NotEnoughGold(game->UploadPrice());
    Alert(refused.error);
    return refused;
  }
  if (!stored) MarkNotStored(result);
  Announce({result});
  if (result.status == ImportResult::Status::StoreFailed) Alert(result.error);
  return result;
}

ImportResult MusicImporter::SaveLocalSong(const std::string& path) { return SaveLocalSongs({path}).front(); }

std::vector<ImportResult> MusicImporter::SaveLocalSongs(const std::vector<std::string>& paths) {
  std::vector<ImportResult> results(paths.size());
  std::vector<std::size_t> audio;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    ImportResult& result = results[i];
    result.location = LocationOf(paths[i]);
    if (!CheckAudioFile(paths[i], &result.error)) {
      result.status = ImportResult::Status::NotAudio;
      continue;
    }
    ReadFacts(result);
    audio.push_back(i);
  }
  if (audio.empty()) return results;
  RecordSongs(results, audio);
  Announce(results);
  return results;
}

void MusicImporter::ReadFacts(ImportResult& result) {
  // The tags are for showing; the location keeps the path's bytes as they are.
  result.facts = ReadOwnSongFacts(PathOfLocation(result.location));
  result.title = result.facts.title;
}

void MusicImporter::MarkNotStored(ImportResult& result) {
  if (result.status == ImportResult::Status::DuplicateTitle) return;
  result.status = ImportResult::Status::StoreFailed;
  result.error = "The song list could not be saved; the song may be missing next time";
}

ImportResult MusicImporter::RecordSong(const std::string& path) {
  std::vector<ImportResult> results(1);
  results[0].location = LocationOf(path);
  ReadFacts(results[0]);
  RecordSongs(results, {0});
  return results[0];
}

void MusicImporter::RecordSongs(std::vector<ImportResult>& results, const std::vector<std::size_t>& which) {
  for (std::size_t i : which) results[i].status = ImportResult::Status::StoreFailed;  // until it is stored
  int added = 0;
  // One change of the store for the whole batch: the list is written once
  // and, with the collection's count, committed together. Duplicates are
  // checked against the list as stored now, which other processes of the
  // game may have changed, and against the batch's own earlier files.
  const bool stored = PlayerPrefs::Transact([&] {
    added = 0;
    HandleJson::Update([&](std::vector<LocalItemInfo>& list) {
      // A song is its title by its artist (HandleJson::CheckDuplicate), or its file.
      const auto songKey = [](const std::string& title, const std::string& artist) {
        return title + '\x1F' + artist;
      };
      std::unordered_set<std::string> songs, locations;
      songs.reserve(list.size() + which.size());
      locations.reserve(list.size() + which.size());
      for (const LocalItemInfo& item : list) {
        songs.insert(songKey(item.title, item.artist));
        locations.insert(item.url);
      }
      for (std::size_t i : which) {
        ImportResult& result = results[i];
        const std::string key = songKey(result.title, result.facts.artist);
        if (songs.count(key) || locations.count(result.location)) {
          result.status = ImportResult::Status::DuplicateTitle;
          continue;
        }
        LocalItemInfo& record = list.emplace_back(result.title, result.location, 0, 0);
        record.artist = result.facts.artist;
        record.album = result.facts.album;
        record.lengthMs = result.facts.lengthMs;
        songs.insert(key);
        locations.insert(result.location);
        result.status = ImportResult::Status::Added;
        ++added;
      }
      return added > 0;
    });
    CollectOwnSongs(added);
    return true;
  });
  if (!stored) {
    for (std::size_t i : which) MarkNotStored(results[i]);
  }
}

void MusicImporter::Announce(const std::vector<ImportResult>& results) {
  for (const ImportResult& result : results) {
    const std::string fullPath = PathOfLocation(result.location);
    if (result.status == ImportResult::Status::DuplicateTitle) {
      LogInfo("Own song \"" + result.title + "\" is already listed; " + fullPath + " not added");
    } else if (result.status == ImportResult::Status::Added) {
      LogInfo("Own song \"" + result.title + "\" added from " + fullPath);
    }
  }
  GameEventManager::OnChangeLocalSongList.Invoke();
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
