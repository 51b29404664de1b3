#include "ui/DictionaryText.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void DictionaryText::Refresh() {
  if (auto* text = gameObject()->GetComponent<UiText>()) text->text = prefix + StringDictionary::Get(key) + suffix;
}

void DictionaryText::OnEnable() {
  GameEventManager::ChangeLanguageEvent.AddListener(this, &DictionaryText::Refresh);
  Refresh();
}

void DictionaryText::OnDisable() { GameEventManager::ChangeLanguageEvent.RemoveListener(this, &DictionaryText::Refresh); }

}  // namespace vt
