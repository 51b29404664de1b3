#pragma once
// The home screen's alert: the alert box when one is live, else the log.
#include <string>

namespace vt {

void ShowHomeAlert(const std::string& message);

}  // namespace vt
