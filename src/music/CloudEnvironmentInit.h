#pragma once
// Start-up of the cloud-side services: analytics collection (our own JSON-lines
// sink) and crash reporting (on desktop, a line in the debug log). When created
// it enables collection with the game's user property, user id and session
// timings; when it starts it hands the sink to the game manager and logs
// "EventLogin" through it. Single instance kept across scene loads; a second
// one destroys its object.
#include <memory>

#include "core/JsonLinesAnalytics.h"
#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"

namespace vt {

class CloudEnvironmentInit : public Component {
 public:
  static constexpr const char* SIGN_UP_METHOD = "lumenarc";
  static constexpr const char* USER_ID = "lumen_arc";
  static constexpr double MINIMUM_SESSION_SECONDS = 10;
  static constexpr double SESSION_TIMEOUT_SECONDS = 30 * 60;

  // A null sink means <data dir>/analytics.jsonl under the `analytics` setting.
  explicit CloudEnvironmentInit(std::shared_ptr<JsonLinesAnalytics> sink = nullptr);
  ~CloudEnvironmentInit() override;

  static CloudEnvironmentInit* GetInstance() { return instance.Get(); }

  void Awake() override;
  void Start() override;

  const std::shared_ptr<JsonLinesAnalytics>& analytics() const { return sink_; }

 private:
  static inline SingleInstance<CloudEnvironmentInit> instance{"CloudEnvironmentInit"};
  std::shared_ptr<JsonLinesAnalytics> sink_;
};

}  // namespace vt
