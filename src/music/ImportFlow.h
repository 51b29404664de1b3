#pragma once
// The rules behind the own-music tab's import buttons and lists, without the
// widgets (the song screen, the disk selector, the SD-card panel and the
// difficulty selector call these):
//   OnClickUploadVideo  no network: alert "Please Check Internet Connection !";
//                       permissions missing: stop; else isUploadCash = false,
//                       and a watched rewarded video opens the file browser
//   OnClickUploadCash   gold below cashUpload: alert "Not enough gold. You
//                       need " + price + " Gold"; else with permissions isUploadCash =
//                       true and the browser opens (gold is taken on the choice)
//   AccessBrowser       logs "FileBrowser" and opens the browser with
//                       BrowserFilter(); OnBrowserClosed turns a choice into
//                       FileSelectedEvent
//   OnSelectSdCardItem  gold-paid or off Android: FileSelectedEvent at once;
//                       else after a watched rewarded video
// The video is asked for by clearing OnRewardVideoSuccessEvent and listening
// to it, so only the last asker is answered; a skipped video opens nothing.
#include <functional>
#include <string>
#include <vector>

#include "core/ModePlay.h"

namespace vt {

class GameServices;

// What the file browser offers when a song is imported.
struct FileBrowserFilter {
  std::string name;                     // "Audio"
  std::vector<std::string> extensions;  // ".mp3", ".wav"
  std::string defaultExtension;         // ".mp3"
  std::vector<std::string> excluded;    // ".lnk", ".tmp", ".zip", ".rar", ".exe"
  std::string title;                    // "Load File"
  std::string loadButton;               // "Load"
};

class ImportFlow {
 public:
  static FileBrowserFilter BrowserFilter();
  // The difficulty buttons' levels: 2 Normal, 3 Hard, 4 Legend, anything else Easy.
  static CustomLevel CustomLevelOfButton(int level);
  // The gold shortage for `price`, in the current language.
  static std::string NotEnoughCashText(int price);

  // Write then read storage permission, asking through GameServices::AskAccessPermission.
  bool CheckPermission();
  void OnClickUploadVideo();
  void OnClickUploadCash();
  void AccessBrowser();
  // The browser closed; `chosen` is empty when nothing was chosen.
  static void OnBrowserClosed(const std::string& chosen);
  void OnSelectSdCardItem(const std::string& path);

  // Seams: the game's services (GameServices::Current() when null), network
  // reachability (reachable when unset), the alert (the game's alert box, which
  // the app routes to the alert box, else the log), the platform's file browser (logged as missing when unset) and the
  // rewarded video (AdsManager, else watched at once).
  GameServices* game = nullptr;
  std::function<bool()> isNetworkReachable;
  std::function<void(const std::string&)> alert;
  std::function<void(const FileBrowserFilter&)> openFileBrowser;
  std::function<void()> showRewardVideo;
  bool onAndroid = false;

 private:
  GameServices* Services() const;
  void Alert(const std::string& content);
  void AfterRewardVideo(std::function<void()> then);
};

}  // namespace vt
