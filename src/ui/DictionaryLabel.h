#pragma once
// A label whose text is a message of the text dictionary: written into the
// UiText on its object when it is enabled and again on every change of
// language, so a popup shows the current language each time it opens.
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class DictionaryLabel : public Component {
 public:
  explicit DictionaryLabel(std::string key = {}) : key(std::move(key)) {}
  std::string key;

  void Refresh();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vt
