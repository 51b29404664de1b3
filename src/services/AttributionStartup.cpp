#include "services/AttributionStartup.h"

#include <algorithm>
#include <cctype>

#include "platform/Log.h"

namespace vt {

bool AttributionStartup::IsDevKey(const std::string& key) {
  return key.size() == 22 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return c < 128 && std::isalnum(c); });
}

void AttributionStartup::Start() {
  std::string key = "no developer key";
  if (!settings_.devKey.empty()) key = IsDevKey(settings_.devKey) ? "a developer key" : "a malformed developer key";
  LogInfo("Attribution is off on this platform (" + key + ", application id \"" + settings_.appId +
          "\", callbacks to \"" + settings_.callbackObject + "\")");
}

}  // namespace vt
