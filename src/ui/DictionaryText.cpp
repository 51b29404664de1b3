/*
 * Writes dictionary text between a fixed prefix and suffix, on enabling and on each language
 * change while enabled. TranslateText attaches this behaviour to an existing text.
 */
#include "ui/DictionaryText.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "core/TrimBlanks.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void DictionaryText::Refresh() {
  auto* text = gameObject()->GetComponent<UiText>();
  if (!text) return;
  std::vector<std::string> values;
  // Looked up on each refresh so the inserted captions change language with the sentence; the
  // first key fills {0}, the second {1}.
  for (const std::string& fill : fills) values.push_back(TrimBlanks(StringDictionary::Get(fill)));
  text->text = prefix + (fills.empty() ? StringDictionary::Get(key) : StringDictionary::Format(key, values)) + suffix;
}

UiText* TranslateText(UiText* text, const char* key, const std::string& prefix) {
  if (!text || !key) return text;
  text->text = prefix + StringDictionary::Get(key);
  text->gameObject()->AddComponent<DictionaryText>(key)->prefix = prefix;
  return text;
}

void DictionaryText::OnEnable() {
  GameEventManager::ChangeLanguageEvent.AddListener(this, &DictionaryText::Refresh);
  Refresh();
}

void DictionaryText::OnDisable() { GameEventManager::ChangeLanguageEvent.RemoveListener(this, &DictionaryText::Refresh); }

}  // namespace vt
