#include "music/CloudEnvironmentInit.h"

#include "core/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/Log.h"
#include "platform/ProgrammerError.h"

namespace vt {

CloudEnvironmentInit::CloudEnvironmentInit(std::shared_ptr<JsonLinesAnalytics> sink) : sink_(std::move(sink)) {}

CloudEnvironmentInit::~CloudEnvironmentInit() { instance.Release(*this); }

void CloudEnvironmentInit::Awake() {
  if (!instance.ClaimPersistent(*this)) return;
  if (!sink_) sink_ = JsonLinesAnalytics::FromDataDir();
  sink_->SetAnalyticsCollectionEnabled(true);
  sink_->SetUserProperty("sign_up_method", SIGN_UP_METHOD);
  sink_->SetUserId(USER_ID);
  sink_->SetMinimumSessionDuration(MINIMUM_SESSION_SECONDS);
  sink_->SetSessionTimeoutDuration(SESSION_TIMEOUT_SECONDS);
  const std::string status = sink_->CheckDependencies();
  if (status == AnalyticsSink::AVAILABLE) {
    LogInfo("Crash reporting: on desktop, crashes go to the debug log only");
  } else {
    LogError("Could not resolve all cloud dependencies: " + status);
  }
}

void CloudEnvironmentInit::Start() {
  if (instance != this) return;
  GameServices* game = GameServices::Current();
  if (!game) {
    ReportProgrammerError("EventLogin needs the game manager");
    return;
  }
  game->UseAnalytics(sink_);
  game->AnalyticsLog("EventLogin");
}

}  // namespace vt
