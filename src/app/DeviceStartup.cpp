#include "app/DeviceStartup.h"

#include <filesystem>

#include "core/SettingsFile.h"
#include "platform/DataDir.h"
#include "platform/device/ProcessRunner.h"
#include "platform/device/SystemdReminders.h"
#include "platform/engine/GameObject.h"
#include "services/AttributionStartup.h"
#include "services/NotificationManager.h"

namespace vt {

std::unique_ptr<SystemdReminders> DesktopReminders(ProcessRunner& runner) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return std::make_unique<SystemdReminders>(runner, SystemdRemindersSetup{ec ? std::string() : self.string(),
                                                                          DataDir().string(), {}});
}

DeviceStartup::DeviceStartup(const SettingsFile& settings, bool scheduleReminders)
    : runner_(std::make_unique<SpawnProcessRunner>()) {
  GameObject* holder = GameObject::Create("DeviceServices");
  GameObject::DontDestroyOnLoad(holder);
  if (scheduleReminders) {
    reminders_ = DesktopReminders(*runner_);
    holder->AddComponent<NotificationManager>(*reminders_, settings.GetBool(SettingsKey::REMINDERS, true));
  }
  holder->AddComponent<AttributionStartup>(AttributionSettings{
      settings.GetString(SettingsKey::ATTRIBUTION_DEV_KEY, ""),
      settings.GetString(SettingsKey::APP_ID, SettingsDefault::APP_ID),
      settings.GetString(SettingsKey::ATTRIBUTION_CALLBACK, SettingsDefault::ATTRIBUTION_CALLBACK)});
}

DeviceStartup::~DeviceStartup() = default;

}  // namespace vt
