/*
 * Writes the translation of `key` into the object's text. It listens only while enabled, so
 * OnEnable also refreshes at once to catch a language change that came in between.
 */
#include "ui/LocalizedText.h"

#include "core/GameEventManager.h"
#include "platform/Localization.h"
#include "platform/engine/GameObject.h"
#include "ui/UiWidgets.h"

namespace vt {

void LocalizedText::Refresh() {
  auto* text = gameObject()->GetComponent<UiText>();
  // An empty key leaves the text as the scene has it.
  if (!text || key.empty()) return;
  text->text = (localization ? *localization : Localization::GetInstance()).Translate(key);
}

void LocalizedText::OnEnable() {
  GameEventManager::ChangeLanguageEvent.AddListener(this, &LocalizedText::Refresh);
  Refresh();
}

void LocalizedText::OnDisable() { GameEventManager::ChangeLanguageEvent.RemoveListener(this, &LocalizedText::Refresh); }

}  // namespace vt
