#include "ui/ItemSongUI.h"

#include "core/StringDictionary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "data/DataManager.h"
#include "data/SongItemInfo.h"
#include "music/SongDownloadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/Log.h"
#include "ui/HomeAlert.h"
#include "ui/SongSelector.h"
#include "ui/UiWidgets.h"

namespace vt {

ItemSongUI::ItemSongUI() {
  actionDownload = [this](const DownloadProgress& p) {
    if (tmpDownloadStatus) tmpDownloadStatus->text = PercentText(p);
  };
}

std::string ItemSongUI::PercentText(const DownloadProgress& p) {
  // Rounded down: "100" waits for the last byte.
  const double percent = p.total > 0 ? static_cast<double>(p.bytes) / static_cast<double>(p.total) * 100.0 : 0.0;
  return std::to_string(static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0))));
}

std::string ItemSongUI::BestPointsText(SongItemInfo& info) {
  int best = 0;
  for (Song& mode : info.mode) best = std::max(best, mode.Point());
  return best == 0 ? "--" : GameExtend::ToMoney(best);
}

ItemSongUI::AudioState ItemSongUI::State() const {
  if (!songInfo) return AudioState::NotDownloaded;
  if (songInfo->HasBuiltInClip()) return AudioState::BuiltIn;
  SongDownloadManager* downloads = SongDownloadManager::GetInstance();
  if (downloads && downloads->CheckDownloadingStatus() && downloads->IdDownloading() == songInfo->id)
    return AudioState::Downloading;
  if (downloads ? downloads->CheckSongDownload(songInfo->fileName) : songInfo->IsDownloaded()) return AudioState::Cached;
  return AudioState::NotDownloaded;
}

void ItemSongUI::SetData(SongItemInfo* info, SongSelector* selector) {
  gameObject()->SetActive(true);
  songInfo = info;
  songSelector = selector;
  if (!info) return;
  if (goNew) goNew->SetActive(info->isNewSong);
  if (tmpTitleSong) tmpTitleSong->text = info->title;
  if (tmpSinger) tmpSinger->text = info->singer;
  if (imgCover) imgCover->sprite = info->imgCover;
  if (tmpPoint) tmpPoint->text = BestPointsText(*info);
  for (std::size_t i = 0; i < medals.size(); ++i)
    if (medals[i]) medals[i]->SetActive(i < info->mode.size() && info->mode[i].Star() > 2);
  ShowDownloadState(State() == AudioState::Downloading);
  ShowSource();
}

void ItemSongUI::ShowDownloadState(bool on) {
  if (tmpDownloadStatus) {
    tmpDownloadStatus->gameObject()->SetActive(on);
    if (on) tmpDownloadStatus->text = "0";
  }
  if (goDownloadStatus) goDownloadStatus->SetActive(on);
  if (goButtonPlay) goButtonPlay->SetActive(!on);
}

void ItemSongUI::ShowSource() {
  if (!tmpSource) return;
  switch (State()) {
    case AudioState::BuiltIn:
    case AudioState::Cached: tmpSource->text = ""; break;
    case AudioState::NotDownloaded:
      tmpSource->text = SongDownloadManager::GetInstance() ? StringDictionary::Get("MENU_CLICK_TO_DOWNLOAD")
                                                            : StringDictionary::Get("VT_UI_NOT_DOWNLOADED");
      break;
    case AudioState::Downloading: tmpSource->text = StringDictionary::Get("VT_UI_DOWNLOADING"); break;
  }
}

void ItemSongUI::OnClickPlay() {
  if (!songInfo) return;
  const AudioState state = State();
  if (state == AudioState::NotDownloaded || state == AudioState::Downloading) {
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    if (!downloads) {
      ShowHomeAlert(StringDictionary::Format("VT_UI_SONG_NOT_DOWNLOADED", {songInfo->title}));
      return;
    }
    if (!downloads->IsNetworkReachable()) {
      ShowHomeAlert(StringDictionary::STRING_113());
      return;
    }
    if (downloads->CheckDownloadingStatus()) {
      ShowHomeAlert(StringDictionary::Get("VT_UI_OTHER_DOWNLOAD"));
      return;
    }
    // One registration per cell, however often the player retries.
    if (!successKey_)
      successKey_ = GameEventManager::OnDownloadSuccess.AddListener(this, std::function<void(int)>([this](int id) { OnDownloadSuccess(id); }));
    if (!failKey_)
      failKey_ = GameEventManager::OnDownloadFail.AddListener(this, std::function<void(int)>([this](int id) { OnDownloadFail(id); }));
    const int id = songInfo->id;
    // Progress reaches whichever cell shows the song now.
    ObjectHandle life = gameObject()->handle();
    auto progress = [this, life, id](const DownloadProgress& p) {
      if (life.IsAlive() && songInfo && songInfo->id == id && actionDownload) actionDownload(p);
    };
    if (!downloads->DownloadSong(songInfo->folder, songInfo->fileName, id, progress,
                                 {songInfo->fileBytes, songInfo->fileSha256})) {
      return;
    }
    ShowDownloadState(true);
    ShowSource();
    return;
  }
  if (songSelector) songSelector->Init([this](int mode) { OnSelectSong(mode); }, songInfo);
}

void ItemSongUI::OnDownloadSuccess(int id) {
  if (songInfo && songInfo->id == id) {
    ShowDownloadState(false);
    ShowSource();
  }
  // The picker opens for the song that arrived, whichever song the cell shows now.
  DataManager* data = DataManager::GetInstance();
  SongItemInfo* arrived = data ? data->GetSongInfoByID(id) : nullptr;
  if (!arrived || !songSelector) return;
  songInfo = arrived;
  songSelector->Init([this, arrived](int mode) {
    songInfo = arrived;
    OnSelectSong(mode);
  }, arrived);
}

void ItemSongUI::OnDownloadFail(int id) {
  if (songInfo && songInfo->id == id) {
    ShowDownloadState(false);
    ShowSource();
  }
  ShowHomeAlert(StringDictionary::STRING_113());
}

void ItemSongUI::Unlisten() {
  GameEventManager::OnDownloadSuccess.RemoveListener(successKey_);
  GameEventManager::OnDownloadFail.RemoveListener(failKey_);
  successKey_ = failKey_ = 0;
}

void ItemSongUI::OnSelectSong(int modeId) {
  if (!songInfo) return;
  const AudioState state = State();
  if (state != AudioState::BuiltIn && state != AudioState::Cached) return;
  SongDownloadManager* downloads = SongDownloadManager::GetInstance();
  if (downloads && downloads->CheckDownloadingStatus()) {
    ShowHomeAlert(StringDictionary::Get("VT_UI_OTHER_DOWNLOAD"));
    return;
  }
  modeId_ = modeId;
  Unlisten();
  PlaySong();
}

void ItemSongUI::PlaySong() {
  if (!songInfo) return;
  if (!startPlay) {
    LogError("The song list has no play start for " + songInfo->title);
    return;
  }
  startPlay(PlayRequest::Catalogue(songInfo->id, modeId_));
}

// The source line ("Click to download") follows a change of language.
void ItemSongUI::OnEnable() { GameEventManager::ChangeLanguageEvent.AddListener(this, &ItemSongUI::ShowSource); }

void ItemSongUI::OnDisable() { GameEventManager::ChangeLanguageEvent.RemoveListener(this, &ItemSongUI::ShowSource); }

void ItemSongUI::OnDestroy() { Unlisten(); }

}  // namespace vt
