/*
 * Compares the language before and after the change to decide whether to raise
 * ChangeLanguageEvent, so a click on the language already in use redraws nothing.
 */
#include "ui/LanguageButton.h"

#include "core/GameEventManager.h"
#include "platform/Localization.h"
#include "platform/engine/GameObject.h"

namespace vt {

void LanguageButton::OnClick() {
  Localization& loc = localization ? *localization : Localization::GetInstance();
  const std::string before = loc.CurrentLanguage();
  if (loc.SetCurrentLanguage(language) && loc.CurrentLanguage() != before)
    GameEventManager::ChangeLanguageEvent.Invoke();
}

GameObject* LanguageButton::CheckMark() const {
  // The mark is child 1, so an object with fewer than two children gives null.
  return gameObject()->childCount() > 1 ? gameObject()->GetChild(1) : nullptr;
}

}  // namespace vt
