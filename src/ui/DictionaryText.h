#pragma once
// A menu label that follows the language: on enable and on every
// ChangeLanguageEvent it writes the message dictionary's text for `key` in the
// current language into the UiText on its object.
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class DictionaryText : public Component {
 public:
  explicit DictionaryText(std::string key = {}) : key(std::move(key)) {}
  std::string key;

  void Refresh();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vt
