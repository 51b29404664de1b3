#include "core/AnalyticsSink.h"

#include "platform/Log.h"

namespace vt {

void DebugLogAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                 const std::string& parameterValue) {
  LogInfo("Analytics event " + name + " (" + parameterName + "=" + parameterValue + ")");
}

}  // namespace vt
