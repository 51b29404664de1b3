#pragma once
// The game's own analytics sink: each event is one JSON line appended to a
// file in the data dir (analytics.jsonl):
//   {"time":"2026-12-22T19:49:42Z","name":"EventLogin","parameter":{"EventLogin":"EventLogin"},
//    "user_id":"lumen_arc","user_properties":{"sign_up_method":"lumenarc"}}
// Nothing is written until collection is enabled, nor ever when the
// `analytics` setting is 0. A file that cannot be written is logged once per
// event and the event dropped.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/AnalyticsSink.h"

namespace vt {

class JsonLinesAnalytics : public AnalyticsSink {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";

  // `allowed`: the player's setting; false keeps the sink silent for good.
  JsonLinesAnalytics(std::filesystem::path file, bool allowed);
  // <data dir>/analytics.jsonl, allowed by the `analytics` setting.
  static std::shared_ptr<JsonLinesAnalytics> FromDataDir();

  std::string CheckDependencies() override;
  void LogEvent(const std::string& name, const std::string& parameterName,
                const std::string& parameterValue) override;

  void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
  void SetUserProperty(const std::string& name, const std::string& value) { userProperties_[name] = value; }
  void SetUserId(const std::string& id) { userId_ = id; }
  void SetMinimumSessionDuration(double seconds) { minimumSessionSeconds_ = seconds; }
  void SetSessionTimeoutDuration(double seconds) { sessionTimeoutSeconds_ = seconds; }

  bool CollectionEnabled() const { return collectionEnabled_; }
  bool Allowed() const { return allowed_; }
  const std::string& UserId() const { return userId_; }
  const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
  double MinimumSessionSeconds() const { return minimumSessionSeconds_; }
  double SessionTimeoutSeconds() const { return sessionTimeoutSeconds_; }
  const std::filesystem::path& File() const { return file_; }

  // Wall-clock seconds since 1970 for the "time" field; replaceable in tests.
  std::function<std::int64_t()> now;

 private:
  std::filesystem::path file_;
  bool allowed_;
  bool collectionEnabled_ = false;
  std::string userId_;
  std::map<std::string, std::string> userProperties_;
  double minimumSessionSeconds_ = 10;
  double sessionTimeoutSeconds_ = 30 * 60;
};

}  // namespace vt
