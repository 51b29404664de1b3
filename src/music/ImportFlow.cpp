#include "music/ImportFlow.h"

#include "core/GameEventManager.h"
#include "core/GameServices.h"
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

GameServices* ImportFlow::Services() const { return game ? game : GameServices::Current(); }

void ImportFlow::Alert(const std::string& content) {
  GameServices* services = Services();
  if (alert) {
    alert(content);
  } else if (!services || !services->ShowAlert(AlertRequest{"Alert", content, "white", nullptr})) {
    LogWarning("Alert: " + content);
  }
}

bool ImportFlow::CheckPermission() {
  GameServices* services = Services();
  if (!services) return true;
  if (!services->HasPermission(StoragePermission::ExternalStorageWrite)) {
    services->AskAccessPermission(StoragePermission::ExternalStorageWrite);
    return false;
  }
  if (services->HasPermission(StoragePermission::ExternalStorageRead)) return true;
  services->AskAccessPermission(StoragePermission::ExternalStorageRead);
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
    Alert(StringDictionary::Get("VT_UI_CHECK_CONNECTION"));
    return;
  }
  if (!CheckPermission()) return;
  if (GameServices* services = Services()) services->SetUploadPaidWithGold(false);
  // A copy: the asking screen may be gone when the video answers.
  AfterRewardVideo([flow = *this]() mutable { flow.AccessBrowser(); });
}

void ImportFlow::OnClickUploadCash() {
  GameServices* services = Services();
  if (!services) return;
  if (services->GetCurrGold() < services->UploadPrice()) {
    Alert(NotEnoughCashText(services->UploadPrice()));
    return;
  }
  if (!CheckPermission()) return;
  services->SetUploadPaidWithGold(true);
  AccessBrowser();
}

void ImportFlow::AccessBrowser() {
  if (GameServices* services = Services()) services->AnalyticsLog("FileBrowser");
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
  GameServices* services = Services();
  if ((services && services->IsUploadPaidWithGold()) || !onAndroid) {
    GameEventManager::FileSelectedEvent.Invoke(path);
    return;
  }
  AfterRewardVideo([path] {
    GameEventManager::FileSelectedEvent.Invoke(path);
    LogInfo("Select Path :" + path);
  });
}

}  // namespace vt
