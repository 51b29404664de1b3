#pragma once
// Where the game's analytics events go. The game checks the sink's
// dependencies before every event and logs nothing when they are missing.
// DebugLogAnalytics, the sink until the real analytics service is wired in,
// writes each event as a line of the debug log.
#include <string>

namespace vt {

class AnalyticsSink {
 public:
  static constexpr const char* AVAILABLE = "Available";
  virtual ~AnalyticsSink() = default;
  // AVAILABLE when events can be logged, else a status naming the problem.
  virtual std::string CheckDependencies() = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameterName,
                        const std::string& parameterValue) = 0;
};

class DebugLogAnalytics : public AnalyticsSink {
 public:
  std::string CheckDependencies() override { return AVAILABLE; }
  void LogEvent(const std::string& name, const std::string& parameterName,
                const std::string& parameterValue) override;
};

}  // namespace vt
