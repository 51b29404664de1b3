#pragma once
// One recycled cell of the song list: cover, title, singer, best points
// ("--" before the first result), a medal per three-star mode, the "new"
// badge and where the song's audio stands (built in, in the song cache, not
// downloaded, downloading with its percentage).
//
// Play: a built-in or cached song opens the mode picker; any other downloads
// first through the song download manager (refused without network or while
// another download runs), and the picker opens once it has arrived. Choosing
// a mode hands `startPlay` the play's request (the song and that mode); the
// play start loads the clip and the in-game scene.
// A cell shows the download state of the song it displays now: rebinding it
// to another song shows that song's state, and a finished download ends the
// download state of whichever cell shows that song.
#include <functional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayRequest.h"
#include "platform/engine/Component.h"
#include "platform/net/Downloader.h"

namespace vt {

class GameObject;
class SongItemInfo;
class SongSelector;
class UiImage;
class UiText;

class ItemSongUI : public Component {
 public:
  enum class AudioState { BuiltIn, Cached, NotDownloaded, Downloading };

  std::vector<GameObject*> medals;
  SongSelector* songSelector = nullptr;
  UiText* tmpTitleSong = nullptr;
  UiText* tmpSinger = nullptr;
  UiText* tmpPoint = nullptr;
  UiImage* imgCover = nullptr;
  GameObject* goNew = nullptr;
  UiText* tmpDownloadStatus = nullptr;
  GameObject* goDownloadStatus = nullptr;
  GameObject* goButtonPlay = nullptr;
  SongItemInfo* songInfo = nullptr;
  std::function<void(const DownloadProgress&)> actionDownload;
  // Where the audio stands in words ("Ready", "Tap to download", ...); may be null.
  UiText* tmpSource = nullptr;
  std::function<void(const PlayRequest&)> startPlay;

  ItemSongUI();
  void SetData(SongItemInfo* info, SongSelector* selector);
  void OnClickPlay();
  void OnSelectSong(int modeId);
  void PlaySong();

  AudioState State() const;
  // The points label's text for a song: the best points of its modes, "--" for none.
  static std::string BestPointsText(SongItemInfo& info);
  // Download percentage as a whole number, rounded down ("0" .. "100").
  static std::string PercentText(const DownloadProgress& progress);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowDownloadState(bool on);
  void ShowSource();
  void OnDownloadSuccess(int id);
  void OnDownloadFail(int id);
  void Unlisten();
  ListenerKey successKey_ = 0;
  ListenerKey failKey_ = 0;
  int modeId_ = 0;
};

}  // namespace vt
