#pragma once
// A scene text that follows the language: on enable and on every
// ChangeLanguageEvent it writes the localization component's translation of
// `key` into the UiText on its object.
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class Localization;

class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string key = {}) : key(std::move(key)) {}
  std::string key;
  Localization* localization = nullptr;  // null: Localization::GetInstance()

  void Refresh();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vt
