/*
 * Appends events to a text file, opening and closing it for each one, so no handle is held between
 * calls. An event is written only if the permission fixed at construction and the collection flag,
 * which starts off, are both true. User id and properties are copied into each line as they stand
 * at that moment, so they must be set before the events that should carry them.
 */
#include "core/JsonLinesAnalytics.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/SettingsFile.h"
#include "platform/DataDir.h"
#include "platform/Log.h"

namespace vt {
namespace {

// UTC, so lines do not depend on the device's time zone: 0 gives "1970-01-01T00:00:00Z".
std::string IsoUtc(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, bool allowed)
    : now([] {
        return static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
      }),
      file_(std::move(file)),
      allowed_(allowed) {}

std::shared_ptr<JsonLinesAnalytics> JsonLinesAnalytics::FromDataDir() {
  // Read once, so a changed setting only reaches a sink made afterwards.
  const bool allowed = SettingsFile::LoadFromDataDir().GetBool(SettingsKey::ANALYTICS, true);
  return std::make_shared<JsonLinesAnalytics>(DataDir() / FILE_NAME, allowed);
}

std::string JsonLinesAnalytics::CheckDependencies() {
  if (!allowed_) return AVAILABLE;  // events are dropped quietly, by the player's choice
  std::error_code ec;
  const auto folder = file_.parent_path();
  // A bare file name has an empty parent and means the working directory, so it is not checked.
  // The error code makes a failed lookup read as false instead of throwing.
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    return "analytics folder " + folder.string() + " does not exist";
  }
  return AVAILABLE;
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                  const std::string& parameterValue) {
  if (!allowed_ || !collectionEnabled_) return;
  // With an empty clock function the event is stamped as second 0.
  nlohmann::json line = {{"time", IsoUtc(now ? now() : 0)},
                         {"name", name},
                         {"parameter", {{parameterName, parameterValue}}}};
  if (!userId_.empty()) line["user_id"] = userId_;
  if (!userProperties_.empty()) line["user_properties"] = userProperties_;
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  // Event names carry song titles and file names, which need not be UTF-8.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushed before the test below, because a buffered write could otherwise fail only when the
  // stream closes, unnoticed.
  out.flush();
  if (!out) LogError("Cannot write the analytics event " + name + " to " + file_.string());
}

}  // namespace vt
