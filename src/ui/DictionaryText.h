#pragma once
// A scene text read from the game's message table (StringDictionary) by key:
// written into the UiText on its object each time it is enabled and on every
// ChangeLanguageEvent, with optional fixed texts before and after it (an
// icon, an amount).
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace vt {

class DictionaryText : public Component {
 public:
  explicit DictionaryText(std::string key, std::string suffix = {}) : key(std::move(key)), suffix(std::move(suffix)) {}
  std::string key;
  std::string suffix;
  std::string prefix;
  // Keys whose texts fill the text's {0}, {1}… marks (the captions of the
  // buttons a sentence names), trimmed of blanks.
  std::vector<std::string> fills;

  void Refresh();
  void OnEnable() override;
  void OnDisable() override;
};

// The text follows the language: it shows the dictionary's text for `key`
// after `prefix` (an icon, an amount) at once, and again on every change of
// language. No key: the text stays as it is.
class UiText;
UiText* TranslateText(UiText* text, const char* key, const std::string& prefix = {});

}  // namespace vt
