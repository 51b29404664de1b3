#include "ui/DictionaryText.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void DictionaryText::Refresh() {
  auto* text = gameObject()->GetComponent<UiText>();
  if (!text || key.empty()) return;
  text->text = StringDictionary::Get(key);
}

void DictionaryText::OnEnable() {
  GameEventManager::ChangeLanguageEvent.AddListener(this, &DictionaryText::Refresh);
  Refresh();
}

void DictionaryText::OnDisable() {
  GameEventManager::ChangeLanguageEvent.RemoveListener(this, &DictionaryText::Refresh);
}

}  // namespace vt
