#pragma once
// One language button of the settings screen: a click makes its language the
// localization component's current one and, when that changed the language,
// raises ChangeLanguageEvent so every screen redraws its texts. Its second
// child object is its check mark (shown by the settings panel).
#include <string>

#include "platform/engine/Component.h"

namespace vt {

class GameObject;
class Localization;

class LanguageButton : public Component {
 public:
  std::string language;
  // Null: the game's Localization::GetInstance().
  Localization* localization = nullptr;

  void OnClick();
  GameObject* CheckMark() const;
};

}  // namespace vt
