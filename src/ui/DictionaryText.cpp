#include "ui/DictionaryText.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void DictionaryText::Refresh() {
  auto* text = gameObject()->GetComponent<UiText>();
  if (!text) return;
  std::vector<std::string> values;
  for (const std::string& fill : fills) {
    std::string value = StringDictionary::Get(fill);
    const auto first = value.find_first_not_of(' ');
    value = first == std::string::npos ? std::string() : value.substr(first, value.find_last_not_of(' ') - first + 1);
    values.push_back(std::move(value));
  }
  text->text = prefix + (fills.empty() ? StringDictionary::Get(key) : StringDictionary::Format(key, values)) + suffix;
}

void DictionaryText::OnEnable() {
  GameEventManager::ChangeLanguageEvent.AddListener(this, &DictionaryText::Refresh);
  Refresh();
}

void DictionaryText::OnDisable() { GameEventManager::ChangeLanguageEvent.RemoveListener(this, &DictionaryText::Refresh); }

}  // namespace vt
