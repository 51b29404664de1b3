#include "music/ImportFlow.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/StoragePermission.h"
#include "core/StringDictionary.h"
#include "platform/Log.h"
#include "services/AdsManager.h"

namespace vt {

FileBrowserFilter ImportFlow::BrowserFilter() {
  return {"Audio", {".mp3", ".wav"}, ".mp3", {".lnk", ".tmp", ".zip", ".rar", ".exe"}, "Load File", "Load"};
}

CustomLevel ImportFlow::CustomLevelOfButton(int level) {
  switch (level) {
    case 2: return CustomLevel::Normal;
    case 3: return CustomLevel::Hard;
    case 4: return CustomLevel::Legend;
    default: return CustomLevel::Easy;
  }
}

std::string ImportFlow::NotEnoughCashText(int price) {
  return StringDictionary::NotEnoughGold(price);
}

GameManager* ImportFlow::Manager() const { return gameManager ? gameManager : GameManager::GetInstance(); }

void ImportFlow::Alert(const std::string& content) {
  GameManager* gm = Manager();
  if (alert) {
    alert(content);
  } else if (gm && gm->showAlert) {
    gm->showAlert(AlertRequest{"Alert", content, "white", nullptr});
  } else {
    LogWarning("Alert: " + content);
  }
}

bool ImportFlow::CheckPermission() {
  GameManager* gm = Manager();
  if (!gm || !gm->permissions) return true;
  if (!gm->permissions->HasUserAuthorizedPermission(StoragePermission::ExternalStorageWrite)) {
    gm->AskAccessPermission(StoragePermission::ExternalStorageWrite);
    return false;
  }
  if (gm->permissions->HasUserAuthorizedPermission(StoragePermission::ExternalStorageRead)) return true;
  gm->AskAccessPermission(StoragePermission::ExternalStorageRead);
  return false;
}

void ImportFlow::AfterRewardVideo(std::function<void()> then) {
  GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
  GameEventManager::OnRewardVideoSuccessEvent.AddListener(std::move(then));
  if (showRewardVideo) {
    showRewardVideo();
  } else if (AdsManager* ads = AdsManager::GetInstance()) {
    ads->ShowVideoReward();
  } else {
    GameEventManager::OnRewardVideoSuccessEvent.Invoke();
  }
}

void ImportFlow::OnClickUploadVideo() {
  if (isNetworkReachable && !isNetworkReachable()) {
    Alert(StringDictionary::STRING_503());
    return;
  }
  if (!CheckPermission()) return;
  if (GameManager* gm = Manager()) gm->isUploadCash = false;
  // A copy: the asking screen may be gone when the video answers.
  AfterRewardVideo([flow = *this]() mutable { flow.AccessBrowser(); });
}

void ImportFlow::OnClickUploadCash() {
  GameManager* gm = Manager();
  if (!gm) return;
  if (gm->GetCurrGold() < gm->cashUpload) {
    Alert(NotEnoughCashText(gm->cashUpload));
    return;
  }
  if (!CheckPermission()) return;
  gm->isUploadCash = true;
  AccessBrowser();
}

void ImportFlow::AccessBrowser() {
  if (GameManager* gm = Manager()) gm->AnalyticsLog("FileBrowser");
  if (!openFileBrowser) {
    LogWarning("No file browser on this platform; drop a song on the window or use `vantorel import`");
    return;
  }
  openFileBrowser(BrowserFilter());
}

void ImportFlow::OnBrowserClosed(const std::string& chosen) {
  if (!chosen.empty()) GameEventManager::FileSelectedEvent.Invoke(chosen);
}

void ImportFlow::OnSelectSdCardItem(const std::string& path) {
  GameManager* gm = Manager();
  if ((gm && gm->isUploadCash) || !onAndroid) {
    GameEventManager::FileSelectedEvent.Invoke(path);
    return;
  }
  AfterRewardVideo([path] {
    GameEventManager::FileSelectedEvent.Invoke(path);
    LogInfo("Select Path :" + path);
  });
}

}  // namespace vt
