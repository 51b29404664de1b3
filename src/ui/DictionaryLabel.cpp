/*
 * Keeps a label in the current language by listening for changes only while enabled; enabling also
 * rewrites the text, which covers changes missed while disabled.
 */
#include "ui/DictionaryLabel.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void DictionaryLabel::Refresh() {
  auto* text = gameObject()->GetComponent<UiText>();
  // An empty key leaves the existing text alone.
  if (text && !key.empty()) text->text = StringDictionary::Get(key);
}

void DictionaryLabel::OnEnable() {
  GameEventManager::ChangeLanguageEvent.AddListener(this, &DictionaryLabel::Refresh);
  Refresh();
}

void DictionaryLabel::OnDisable() {
  GameEventManager::ChangeLanguageEvent.RemoveListener(this, &DictionaryLabel::Refresh);
}

}  // namespace vt
