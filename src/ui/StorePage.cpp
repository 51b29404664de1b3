#include "ui/StorePage.h"

#include "core/PrefsKey.h"
#include "core/SettingsFile.h"
#include "core/StringDictionary.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/device/UrlOpener.h"
#include "ui/AlertUIPanel.h"

namespace vt {

std::string StorePageAddress(const SettingsFile& settings) {
  return settings.GetString(SettingsKey::STORE_PAGE_PREFIX, SettingsDefault::STORE_PAGE_PREFIX) +
         settings.GetString(SettingsKey::APP_ID, SettingsDefault::APP_ID);
}

bool OpenStorePage(const std::string& address, const StorePageHooks& hooks) {
  const bool opened = hooks.openUrl ? hooks.openUrl(address) : Url::Open(address);
  if (opened) {
    PlayerPrefs::SetInt(PrefsKey::PLAYER_RATE_GAME, 1);
    PlayerPrefs::Save();
    return true;
  }
  const std::string message = StringDictionary::Get("RATE_STORE_FAILED");
  if (hooks.showAlert) {
    hooks.showAlert(message);
  } else if (AlertUIPanel* alert = AlertUIPanel::GetInstance()) {
    alert->ShowText(message, nullptr);
  } else {
    LogInfo(message);
  }
  return false;
}

}  // namespace vt
