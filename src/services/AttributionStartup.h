#pragma once
// The start of the attribution service. The desktop has no attribution SDK, so
// the start-up step only reads its settings (settings.ini: the developer key,
// the application id, the callback object's name; no key lives in the code),
// checks the key's form, and logs that attribution is off on this platform.
// The key itself is never written to the log.
#include <string>

#include "platform/engine/Component.h"

namespace vt {

struct AttributionSettings {
  std::string devKey;
  std::string appId;
  std::string callbackObject;
};

class AttributionStartup : public Component {
 public:
  explicit AttributionStartup(AttributionSettings settings) : settings_(std::move(settings)) {}
  void Start() override;

  // 22 ASCII letters and digits.
  static bool IsDevKey(const std::string& key);
  const AttributionSettings& settings() const { return settings_; }

 private:
  AttributionSettings settings_;
};

}  // namespace vt
