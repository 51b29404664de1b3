// `vantorel remind`: shows the game's reminder now through the desktop's
// notification service; the session timers the game schedules on each start
// run it. `vantorel remind --list` shows the reminders scheduled for this data
// dir, or says why this desktop has none.
// A reminder for a data dir that holds no game progress (removed since) or
// that has `reminders=0` shows nothing.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/CommandMessage.h"
#include "app/CommandRegistry.h"
#include "app/DeviceStartup.h"
#include "core/SettingsFile.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/device/ProcessRunner.h"
#include "platform/device/SystemdReminders.h"
#include "services/NotificationManager.h"

namespace vt {
namespace {

int List() {
  SpawnProcessRunner runner;
  auto reminders = DesktopReminders(runner);
  reminders->SetConsent(SettingsFile::LoadFromDataDir().GetBool(SettingsKey::REMINDERS, true));
  reminders->Initialize();
  if (!reminders->IsInitialized()) {
    std::printf("No reminders: %s.\n", reminders->NotInitializedReason().c_str());
    return 0;
  }
  const auto pending = reminders->Pending();
  if (pending.empty()) {
    std::printf("No reminders are scheduled (they are set each time the game starts%s).\n",
                SettingsFile::LoadFromDataDir().GetBool(SettingsKey::REMINDERS, true) ? "" : "; reminders=0 turns them off");
    return 0;
  }
  for (const std::string& line : pending) std::printf("%s\n", line.c_str());
  return 0;
}

int Show() {
  std::error_code ec;
  if (!std::filesystem::exists(DataDir() / "settings.db", ec)) {
    std::printf("No game progress in %s: no reminder shown.\n", DataDir().c_str());
    return 0;
  }
  if (!SettingsFile::LoadFromDataDir().GetBool(SettingsKey::REMINDERS, true)) {
    std::printf("Reminders are off (reminders=0).\n");
    return 0;
  }
  SpawnProcessRunner runner;
  ScopedLogCapture why;
  if (ShowDesktopNotification(runner, DataDir().string(), NotificationManager::PrepareNotificationContent())) return 0;
  std::string reason = "the reminder could not be shown";
  for (const LogEntry& entry : why.Entries())
    if (entry.level == LogLevel::Error) reason = entry.line;
  return CommandFailure("remind", reason, "reminders need a desktop session with a notification service");
}

const CommandRegistration reg{Command{
    "remind",
    "Show the game's reminder notification now, or list the scheduled ones",
    [](CLI::App& sub, GlobalOptions&) -> std::function<int()> {
      auto list = std::make_shared<bool>(false);
      sub.add_flag("--list", *list, "List the scheduled reminders, or say why there are none");
      return [list]() -> int {
        const int rc = *list ? List() : Show();
        PlayerPrefs::Close();
        return rc;
      };
    }}};

}  // namespace
}  // namespace vt
